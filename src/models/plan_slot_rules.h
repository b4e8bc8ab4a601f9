// The plan editor's rules that need no window: which slots an add fills, what a
// plan tab and a block caption say, and how the slots become a plan's lines.
// The slots are seen as five lines of six item ids, as their labels hold them:
// EMPTY_SLOT (100) for an empty slot.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "catalogue/build_plan.h"
#include "plans/item_lines.h"

namespace models {

using plans::EMPTY_SLOT;

struct SlotPosition {
    int row;
    int position;
};

// Where an add puts an item: kEveryBlock tries every block from the first, 0 to 4
// that block alone.
inline constexpr int kEveryBlock = -1;

// The rows an add into the block tries, in order; none for anything else.
std::vector<int> RowsForAdd(int block);

// The first slot an add fills: an empty slot (EMPTY_SLOT or 0) of the rows the
// block tries; none when they are full.
std::optional<SlotPosition> FirstFreeSlot(const catalogue::ItemLines& slots, int block);

// The slots as a plan's lines: an empty slot is 0.
catalogue::ItemLines PlanLinesFromSlots(const catalogue::ItemLines& slots);

// A plan tab's text: the name, with "*" while the plan has unsaved edits.
std::wstring PlanTabText(const std::wstring& name, bool modified);

// The caption of block row 0..4 with the total price of its items.
std::wstring BlockCaptionText(int row, int total);
// Block row 0..4's title as its caption shows it, on one line and without the
// caption's indent: what an item set calls the block.
std::wstring BlockTitle(int row);
// Row 0's caption has two lines of its own and so sits closer together.
int BlockLineGap(int row);

// "方案 n", the name a new plan gets at position n - 1.
std::wstring NewPlanName(int number);

}  // namespace models
