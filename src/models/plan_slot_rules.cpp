/*
 * Decides, without a window, where an added item lands and what the tabs and block captions say.
 * An add goes through RowsForAdd, which names the rows to try, and FirstFreeSlot, which scans them
 * in that order, left to right. The functions keep no state, so they can be called in any order.
 */
#include "models/plan_slot_rules.h"

#include <array>

namespace models {
namespace {

// Needs one caption per plan line: a missing entry would be a null pointer, which the caption
// functions turn into a std::wstring.
const std::array<const wchar_t*, catalogue::kPlanLines> kBlockCaptions = {
    L" 出门装\r\n （旧版商店）", L" 核心物品", L" 进攻型物品", L" 防御性物品", L" 消耗品",
};

bool IsEmptySlot(int32_t id) {
    return id == EMPTY_SLOT || id == 0;
}

}  // namespace

std::vector<int> RowsForAdd(int block) {
    if (block == kEveryBlock) return {0, 1, 2, 3, 4};
    // With no rows to try, FirstFreeSlot finds nothing, so a bad block never becomes an index into
    // the slots.
    if (block < 0 || block >= catalogue::kPlanLines) return {};
    return {block};
}

std::optional<SlotPosition> FirstFreeSlot(const catalogue::ItemLines& slots, int block) {
    for (int row : RowsForAdd(block)) {
        for (int position = 0; position < catalogue::kLineSlots; ++position) {
            if (IsEmptySlot(slots[static_cast<size_t>(row)][static_cast<size_t>(position)]))
                return SlotPosition{row, position};
        }
    }
    return std::nullopt;
}

catalogue::ItemLines PlanLinesFromSlots(const catalogue::ItemLines& slots) {
    catalogue::ItemLines lines = slots;
    for (catalogue::ItemLine& line : lines) {
        for (int32_t& id : line) {
            if (id == EMPTY_SLOT) id = 0;
        }
    }
    return lines;
}

std::wstring PlanTabText(const std::wstring& name, bool modified) {
    return modified ? name + L"*" : name;
}

std::wstring BlockCaptionText(int row, int total) {
    if (row < 0 || row >= catalogue::kPlanLines) return std::wstring();
    return std::wstring(kBlockCaptions[static_cast<size_t>(row)]) + L"\r\n<c #7d98c7> 总价：" + std::to_wstring(total) +
           L"</c>";
}

std::wstring BlockTitle(int row) {
    if (row < 0 || row >= catalogue::kPlanLines) return std::wstring();
    std::wstring title;
    // Drops the indent and the line break: row 0 becomes "出门装（旧版商店）".
    for (const wchar_t c : std::wstring(kBlockCaptions[static_cast<size_t>(row)]))
        if (c != L' ' && c != L'\r' && c != L'\n') title += c;
    return title;
}

int BlockLineGap(int row) {
    return row == 0 ? 3 : 10;
}

std::wstring NewPlanName(int number) {
    return L"方案 " + std::to_wstring(number);
}

}  // namespace models
