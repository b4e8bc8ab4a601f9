/*
 * Describes the main window's controls as plain data; nothing is created here. Small builders fill
 * a ControlEntry with the settings a kind of control shares, and one function per area of the
 * window adds its entries to a common vector. ControlsBeforeLists runs these in a fixed order, and
 * position in the vector is creation order, so a control lying on top of another must be pushed
 * after it. Rectangles are left, top, right, bottom and mostly come from a start and a step per
 * index.
 */
#include "mainwindow/control_table.h"

#include "mainwindow/champion_header_text.h"
#include "mainwindow/control_ids.h"
#include "models/champion_filter.h"

namespace mainwindow {

// The window works in its models' terms.
using namespace models;
namespace {

// COLORREF holds blue in the high byte and red in the low one: 0xB76800 is red 0, green 0x68, blue
// 0xB7.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreyedText = 0x8D7B70;
constexpr COLORREF kHeaderBlue = 0xB76800;

// A picture of 0 leaves the button without one, as the type check boxes do.
ControlEntry Button(int id, RECT rect, unsigned picture) {
    ControlEntry entry;
    entry.id = id;
    entry.kind = ControlKind::Button;
    entry.rect = rect;
    entry.picture = picture;
    return entry;
}

ControlEntry Label(int id, RECT rect) {
    ControlEntry entry;
    entry.id = id;
    entry.kind = ControlKind::Label;
    entry.rect = rect;
    return entry;
}

void SetColors(ControlEntry& entry, COLORREF normal, COLORREF hot, COLORREF pushed, COLORREF disabled) {
    entry.hasTextColors = true;
    entry.textColors[0] = normal;
    entry.textColors[1] = hot;
    entry.textColors[2] = pushed;
    entry.textColors[3] = disabled;
}

// Fills only the first colour, the one a label uses; the other three stay kUnsetColor.
void SetTextColor(ControlEntry& entry, COLORREF color) {
    entry.hasTextColors = true;
    entry.textColors[0] = color;
}

// The group is an inclusive range of ids, so the tabs of one group need consecutive ids with no
// foreign control between them.
void SetTab(ControlEntry& entry, int groupFirst, int groupLast) {
    entry.checkKind = 1;
    entry.groupFirst = groupFirst;
    entry.groupLast = groupLast;
}

// A hidden label whose picture is one link: item details and plan slots.
ControlEntry ItemPictureLabel(int id, RECT rect, COLORREF outer, COLORREF inner) {
    // Passing kUnsetColor as `inner` leaves the label with its outer border alone.
    ControlEntry entry = Label(id, rect);
    entry.pictureIsLink = true;
    entry.outerBorder = outer;
    entry.innerBorder = inner;
    entry.hidden = true;
    return entry;
}

void AddChampionPage(std::vector<ControlEntry>& entries) {
    // The header picture spans 26 to 95 from top to bottom, and the tabs and type check boxes lie
    // on it. It is pushed first so that the pointer finds them and not the header.
    ControlEntry header = Label(kChampionHeader, RECT{1, 26, 799, 95});
    header.picture = 333;
    entries.push_back(header);

    ControlEntry backdrop = Label(kChampionBackdrop, RECT{6, 94, 795, 594});
    backdrop.backColor = 0x251813;
    entries.push_back(backdrop);

    for (int i = 0; i < kTypeFilterCount; ++i) {
        // "all" is 55 wide at 10; the others follow 60 apart from 65 on.
        const int left = i == 0 ? 10 : (i == 1 ? 65 : 125 + 60 * (i - 2));
        // Index 2 starts at 125 and index 11 at 665, ending at 720.
        ControlEntry filter = Button(kFirstTypeFilter + i, RECT{left, 70, left + 55, 86}, 0);
        filter.textString = TypeFilterString(i);
        filter.textFormat = L"<c #99b9cc>%s</c>";
        filter.checkKind = 2;
        filter.disabled = true;
        // FilterChampions reads the check marks back from these controls, so the initial state
        // here decides what an untouched page lists.
        filter.checked = i == 0;
        entries.push_back(filter);
    }

    ControlEntry all = Button(kAllChampionsTab, RECT{1, 26, 125, 63}, 332);
    all.textString = 319;
    SetColors(all, kWhite, kWhite, kWhite, kGreyedText);
    // The left tab has the higher id, so the group is given in id order and not in screen order.
    SetTab(all, kWithPlansTab, kAllChampionsTab);
    all.checked = true;
    entries.push_back(all);

    ControlEntry withPlans = Button(kWithPlansTab, RECT{125, 26, 249, 63}, 332);
    withPlans.textString = 324;
    SetColors(withPlans, kWhite, kWhite, kWhite, kGreyedText);
    SetTab(withPlans, kWithPlansTab, kAllChampionsTab);
    entries.push_back(withPlans);
}

void AddItemBrowser(std::vector<ControlEntry>& entries) {
    // Six edges for five tabs: tab k runs from edge k to edge k + 1, so neighbours touch. The last
    // one spans 302 to 363.
    constexpr int kTagLefts[] = {8, 89, 160, 231, 302, 363};
    for (int k = 0; k < 5; ++k) {
        ControlEntry tab = Button(kFirstItemTagFilter + k, RECT{kTagLefts[k], 63, kTagLefts[k + 1], 86}, 336);
        SetTab(tab, kFirstItemTagFilter, kLastItemTagFilter);
        SetColors(tab, 0xC59478, kWhite, kWhite, kGreyedText);
        entries.push_back(tab);
    }

    // The last tab starts at 291, two pixels inside the fifth, which ends at 293; being pushed
    // later, it gets the shared strip.
    constexpr RECT kCategoryRects[] = {{10, 32, 68, 65},   {68, 32, 126, 65},  {126, 32, 177, 65},
                                       {177, 32, 235, 65}, {235, 32, 293, 65}, {291, 32, 361, 65}};
    constexpr const wchar_t* kCategoryTexts[] = {L"全部", L"防御", L"攻击", L"魔法", L"移动速度", L"工具"};
    for (int k = 0; k < 6; ++k) {
        ControlEntry tab = Button(kFirstItemCategory + k, kCategoryRects[k], 341);
        tab.text = kCategoryTexts[k];
        SetTab(tab, kFirstItemCategory, kLastItemCategory);
        SetColors(tab, 0xC59478, kWhite, kWhite, kGreyedText);
        tab.checked = k == 0;
        entries.push_back(tab);
    }

    // Labels are 30 wide and 32 apart, which leaves a gap of two pixels; the eleventh ends at 360.
    for (int id = kFirstBuildsIntoLabel; id <= kLastBuildsIntoLabel; ++id) {
        const int k = id - kFirstBuildsIntoLabel;
        entries.push_back(ItemPictureLabel(id, RECT{10 + 32 * k, 397, 40 + 32 * k, 427}, 0x4B3129, kUnsetColor));
    }
    entries.push_back(ItemPictureLabel(kSelectedItemPicture, RECT{168, 460, 208, 500}, 0xB1704A, 0xB1704A));
    // Placeholders: the item browser moves them where the recipe tree needs them.
    for (int id = kFirstRecipeLabel; id <= kLastRecipeLabel; ++id) {
        const int k = id - kFirstBuildsIntoLabel;
        entries.push_back(ItemPictureLabel(id, RECT{80 + 30 * k, 491, 110 + 30 * k, 521}, 0x4B3129, kUnsetColor));
    }
}

void AddChampionHeader(std::vector<ControlEntry>& entries) {
    ControlEntry portrait = Label(kPortraitLabel, RECT{390, 46, 468, 124});
    portrait.hidden = true;
    entries.push_back(portrait);
    // Taken by value because the elements of a braced list are const; each copy is finished and
    // then pushed.
    for (ControlEntry text :
         {Label(kCaptionLabel, RECT{480, 53, 700, 76}), Label(kTypeLineLabel, RECT{480, 96, 700, 116})}) {
        SetTextColor(text, kHeaderBlue);
        text.hidden = true;
        entries.push_back(text);
    }
}

void AddPlanEditor(std::vector<ControlEntry>& entries) {
    constexpr unsigned kSourceStrings[] = {343, 344, 353};
    for (int k = 0; k < 3; ++k) {
        // The closing 343 is a picture number, while the 343 in kSourceStrings is a string number;
        // the two are looked up separately.
        ControlEntry source = Button(kDefaultBuildSource + k, RECT{385 + 80 * k, 142, 460 + 80 * k, 168}, 343);
        SetTab(source, kDefaultBuildSource, kDefaultBuildSource + 3);
        SetColors(source, 0xA5785D, kHeaderBlue, kWhite, 0x979797);
        source.textString = kSourceStrings[k];
        entries.push_back(source);
    }

    for (int k = 0; k < 4; ++k) {
        ControlEntry tab = Button(kFirstPlanTab + k, RECT{385 + 93 * k, 172, 475 + 93 * k, 194}, 362);
        SetTab(tab, kFirstPlanTab, kLastPlanTab);
        SetColors(tab, kWhite, kWhite, kWhite, kGreyedText);
        // The caption gets a narrower rectangle to keep clear of the delete button. For k = 1 the
        // tab spans 478 to 568, its text ends at 548 and the button starts at 550.
        tab.textRect = RECT{385 + 93 * k, 173, 455 + 93 * k, 193};
        entries.push_back(tab);
        entries.push_back(Button(kFirstDeletePlanButton + k, RECT{457 + 93 * k, 174, 474 + 93 * k, 191}, 346));
    }

    // The row label lies under its six slots, so it goes in before them. Rows are 54 high and 60
    // apart.
    for (int m = 0; m < kBlockRows; ++m) {
        ControlEntry row = Label(kFirstBlockRowLabel + m, RECT{393, 208 + 60 * m, 779, 262 + 60 * m});
        row.picture = 432;
        row.hasTextStyle = true;
        row.textStyle = DT_VCENTER;
        SetTextColor(row, 0xB45A25);
        row.lineGap = 10;
        row.hidden = true;
        entries.push_back(row);
        for (int n = 0; n < kSlotsPerRow; ++n) {
            entries.push_back(ItemPictureLabel(
                SlotLabelId(m, n), RECT{470 + 52 * n, 213 + 60 * m, 516 + 52 * n, 257 + 60 * m}, 0x4C3229, 0xA0A0A0));
            // The remove button covers the slot's upper right corner. For m = 1, n = 2 the slot is
            // id 1099 at 574 to 620, and its button is id 1105 at 603 to 620.
            ControlEntry remove =
                Button(SlotRemoveButtonId(m, n), RECT{499 + 52 * n, 213 + 60 * m, 516 + 52 * n, 231 + 60 * m}, 342);
            remove.hidden = true;
            entries.push_back(remove);
        }
    }

    // Starts at 755, just right of the fourth plan tab, which ends at 754; a wider tab step would
    // run into it.
    entries.push_back(Button(kNewPlanButton, RECT{755, 171, 777, 193}, 331));
    entries.push_back(Button(kSaveButton, RECT{720, 507, 782, 529}, 347));
    entries.push_back(Button(kRevertButton, RECT{660, 507, 712, 529}, 345));

    ControlEntry apply = Button(kApplyButton, RECT{690, 555, 790, 585}, 103);
    apply.textString = 348;
    SetColors(apply, kWhite, kWhite, kWhite, kGreyedText);
    apply.hidden = true;
    entries.push_back(apply);

    ControlEntry back = Button(kBackButton, RECT{380, 555, 470, 585}, 394);
    back.hidden = true;
    entries.push_back(back);
}

}  // namespace

unsigned TypeFilterString(int filterIndex) {
    // "All" has no type name and gets a string of its own; the other indexes go through their type
    // code.
    return filterIndex == 0 ? 244 : TypeNameString(TypeCodeOfFilter(filterIndex));
}

std::vector<ControlEntry> ControlsBeforeLists() {
    std::vector<ControlEntry> entries;
    entries.push_back(Button(kCloseButton, RECT{748, 0, 800, 22}, 105));
    AddChampionPage(entries);
    AddItemBrowser(entries);
    AddChampionHeader(entries);
    AddPlanEditor(entries);
    return entries;
}

// The hint's rectangle lies across the second block row, which spans 268 to 322, so moving either
// affects how they overlap.
ControlEntry HintLineEntry() {
    ControlEntry hint = Label(kHintLabel, RECT{500, 286, 780, 301});
    SetTextColor(hint, kHeaderBlue);
    return hint;
}

}  // namespace mainwindow
