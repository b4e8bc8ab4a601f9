// The main window's control ids. Every control of the window has a fixed id; the
// handlers find controls again by id and route notifications by id ranges.
#pragma once

namespace mainwindow {

// Both pages.
inline constexpr int kCloseButton = 1000;

// Champion page.
inline constexpr int kChampionHeader = 1002;
inline constexpr int kChampionBackdrop = 1004;
// Twelve champion type check boxes; the first one stands for "all".
inline constexpr int kFirstTypeFilter = 1005;
inline constexpr int kLastTypeFilter = 1016;
inline constexpr int kAllTypesFilter = kFirstTypeFilter;
inline constexpr int kWithPlansTab = 1017;
inline constexpr int kAllChampionsTab = 1018;
inline constexpr int kLastChampionPageControl = kAllChampionsTab;

// Plan page: item browser.
inline constexpr int kBackButton = 1019;
inline constexpr int kFirstItemCategory = 1020;
inline constexpr int kLastItemCategory = 1025;
inline constexpr int kFirstItemTagFilter = 1026;
inline constexpr int kLastItemTagFilter = 1030;
inline constexpr int kSelectedItemPicture = 1031;
inline constexpr int kFirstBuildsIntoLabel = 1032;
inline constexpr int kLastBuildsIntoLabel = 1042;
inline constexpr int kFirstRecipeLabel = 1043;
inline constexpr int kLastRecipeLabel = 1062;
inline constexpr int kFirstItemDetailLabel = kSelectedItemPicture;
inline constexpr int kLastItemDetailLabel = kLastRecipeLabel;

// Plan page: champion header and plan editor.
inline constexpr int kPortraitLabel = 1064;
inline constexpr int kCaptionLabel = 1065;
inline constexpr int kTypeLineLabel = 1066;
inline constexpr int kDefaultBuildSource = 1067;
inline constexpr int kRecommendedSource = 1068;
inline constexpr int kMyPlansSource = 1069;
inline constexpr int kFirstPlanTab = 1071;
inline constexpr int kLastPlanTab = 1074;
inline constexpr int kFirstDeletePlanButton = 1075;
inline constexpr int kLastDeletePlanButton = 1078;
inline constexpr int kNewPlanButton = 1079;
inline constexpr int kFirstBlockRowLabel = 1080;
inline constexpr int kBlockRows = 5;
inline constexpr int kSlotsPerRow = 6;
// Slot n of block row m is kFirstSlotLabel + 12m + n; its remove button is 6 further.
inline constexpr int kFirstSlotLabel = 1085;
inline constexpr int kSlotRowStride = 12;
inline constexpr int kSlotRemoveOffset = 6;
inline constexpr int kSaveButton = 1146;
inline constexpr int kRevertButton = 1147;
inline constexpr int kApplyButton = 1149;
inline constexpr int kHintLabel = 1154;
inline constexpr int kLastControl = kHintLabel;

// Search fields, made after every other control; page switches leave them to the
// search code. Each field is a frame label with a native edit inside, a clear
// mark, and a text shown in place of its grid when nothing matches.
inline constexpr int kChampionSearchFrame = 1155;
inline constexpr int kChampionSearchEdit = 1156;
inline constexpr int kChampionSearchClear = 1157;
inline constexpr int kChampionSearchEmpty = 1158;
inline constexpr int kItemSearchFrame = 1159;
inline constexpr int kItemSearchEdit = 1160;
inline constexpr int kItemSearchClear = 1161;
inline constexpr int kItemSearchEmpty = 1162;

constexpr int SlotLabelId(int row, int position) {
    return kFirstSlotLabel + kSlotRowStride * row + position;
}
constexpr int SlotRemoveButtonId(int row, int position) {
    return SlotLabelId(row, position) + kSlotRemoveOffset;
}

// Where id falls in the slot grid: row 0..4 and column 0..11 (0..5 slot labels,
// 6..11 their remove buttons); false outside the grid.
constexpr bool InSlotGrid(int id, int& row, int& column) {
    if (id < kFirstSlotLabel || id >= kFirstSlotLabel + kSlotRowStride * kBlockRows) return false;
    row = (id - kFirstSlotLabel) / kSlotRowStride;
    column = (id - kFirstSlotLabel) % kSlotRowStride;
    return true;
}
constexpr bool IsSlotLabel(int id) {
    int row = 0, column = 0;
    return InSlotGrid(id, row, column) && column < kSlotsPerRow;
}
constexpr bool IsSlotRemoveButton(int id) {
    int row = 0, column = 0;
    return InSlotGrid(id, row, column) && column >= kSlotsPerRow;
}
constexpr bool IsItemDetailLabel(int id) {
    return id >= kFirstItemDetailLabel && id <= kLastItemDetailLabel;
}
constexpr bool IsTypeFilter(int id) {
    return id >= kFirstTypeFilter && id <= kLastTypeFilter;
}

}  // namespace mainwindow
