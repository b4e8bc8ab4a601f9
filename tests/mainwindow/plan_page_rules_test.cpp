// The plan page's rules that need no window: which items each filter lists,
// where the recipe tree sits and how its lines run, which slot an add fills,
// and what the user is told about a plan that was not written.
#include <gtest/gtest.h>

#include <algorithm>

#include "mainwindow/control_ids.h"
#include "mainwindow/item_menu_commands.h"
#include "mainwindow/plan_write_notices.h"
#include "models/item_filters.h"
#include "models/paste_notice.h"
#include "models/plan_slot_rules.h"
#include "models/recipe_layout.h"

using namespace mainwindow;
using namespace models;

namespace {

// Tab positions handed to ItemCategoryAt, so these values have to follow the order of its
// categories; the tables below tie each one to a tag list.
constexpr int kAll = 0, kDefence = 1, kAttack = 2, kMagic = 3, kMovement = 4, kTools = 5;

// Three verdicts are told apart: Take on a matching tag, Skip when nothing matches, and Hide for
// an attack item that also carries spell_damage. Hide wins wherever the word stands:
// "damage,spell_damage" is hidden although plain damage comes first, while "damage,attack_speed"
// is taken. The All category has an empty tag list and takes even an item with no tags.
TEST(ItemFiltersTest, CategoryTakesByTheFirstMatchingTagWord) {
    struct Case {
        int tab;
        const wchar_t* tags;
        CategoryVerdict verdict;
    } cases[] = {
        {kAttack, L"spell_damage,attack_speed", CategoryVerdict::Hide},  // "damage" found inside spell_damage first
        {kAttack, L"damage,attack_speed", CategoryVerdict::Take},
        {kAttack, L"damage,spell_damage", CategoryVerdict::Hide},
        {kAttack, L"attack_speed", CategoryVerdict::Take},
        {kAttack, L"armor", CategoryVerdict::Skip},
        {kMagic, L"spell_damage", CategoryVerdict::Take},
        {kMagic, L"mana_regen", CategoryVerdict::Take},  // "mana" as a substring
        {kMagic, L"health", CategoryVerdict::Skip},
        {kMovement, L"nonboots_movement", CategoryVerdict::Take},  // category keeps it; the sub-filter decides
        {kDefence, L"health_regen", CategoryVerdict::Take},
        {kTools, L"active,trinket,vision", CategoryVerdict::Take},
        {kAll, L"", CategoryVerdict::Take},
        {kAll, L"armor", CategoryVerdict::Take},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeForCategory(c.tags, ItemCategoryAt(c.tab).tags), c.verdict) << c.tab << " " << c.tags;
    }
}

// Tags and string ids are compared as whole ordered lists, so moving an entry in one without the
// other fails here. The ids need not ascend: in the magic tab, spell_damage stands second and so
// does 341, between 338 and 339.
TEST(ItemFiltersTest, SubFilterTagsAndTheirTexts) {
    struct Case {
        int tab;
        std::vector<std::wstring> tags;
        std::vector<unsigned> strings;
    } cases[] = {
        {kAll, {}, {}},
        {kDefence, {L"health", L"health_regen", L"armor", L"spell_block", L"tenacity"}, {330, 331, 332, 333, 436}},
        {kAttack, {L"damage", L"critical_strike", L"attack_speed", L"life_steal"}, {334, 335, 336, 337}},
        {kMagic,
         {L"mana", L"spell_damage", L"mana_regen", L"cooldown_reduction", L"spell_vamp"},
         {338, 341, 339, 340, 437}},
        {kMovement, {L"boots", L"nonboots_movement"}, {441, 442}},
        {kTools, {L"consumable", L"gold_per", L"vision"}, {438, 439, 440}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemCategoryAt(c.tab).tags, c.tags) << c.tab;
        EXPECT_EQ(ItemCategoryAt(c.tab).subFilterStrings, c.strings) << c.tab;
    }
}

// Matching is neither purely by whole word nor purely by substring. "mana" also shows mana_regen,
// yet "damage" does not show spell_damage, and "boots" drops any item tagged nonboots_movement
// even when boots is listed as its own word. Replacing this with a plain substring or whole-word
// search would break at least one row.
TEST(ItemFiltersTest, SubFilterKeepsOnlyItemsWithTheTagWord) {
    struct Case {
        const wchar_t* tag;
        const wchar_t* itemTags;
        bool shown;
    } cases[] = {
        {L"boots", L"boots", true},
        {L"boots", L"nonboots_movement", false},
        {L"boots", L"attack_speed,boots,nonboots_movement", false},
        {L"damage", L"damage,life_steal", true},
        {L"damage", L"spell_damage", false},
        {L"mana", L"mana_regen", true},
        {L"armor", L"health", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownUnderTagFilter(c.itemTags, c.tag), c.shown) << c.tag << " " << c.itemTags;
}

// Icons are 30 wide and stand 95 apart, with the row centred on x = 188. The first left edge is
// 173 - (count - 1) * 95 / 2 in whole numbers: for two components 95 / 2 gives 47, so 173 - 47 =
// 126 and the next is 221; for four, 285 / 2 gives 142, hence 31.
TEST(RecipeLayoutTest, ComponentsAreCentredUnderTheRoot) {
    struct Case {
        int count;
        std::vector<int> lefts;
    } cases[] = {
        {1, {173}},
        {2, {126, 221}},
        {3, {78, 173, 268}},
        {4, {31, 126, 221, 316}},
    };
    for (const Case& c : cases) {
        const int left0 = ComponentsLeft(c.count);
        for (int j = 0; j < c.count; ++j) {
            const RECT at = ComponentRect(left0, j);
            EXPECT_EQ(at.left, c.lefts[static_cast<size_t>(j)]) << c.count << " component " << j;
            EXPECT_EQ(at.right - at.left, 30);
            EXPECT_EQ(at.top, 520);
            EXPECT_EQ(at.bottom, 550);
        }
    }
    // One component sits exactly under the root's centre.
    const RECT one = ComponentRect(ComponentsLeft(1), 0);
    EXPECT_EQ((one.left + one.right) / 2, kRecipeRootCentreX);
}

// Same centring one level down, with a step of 43 around the parent's own left edge. With two
// components the parents start at 126 and 221; two children of the second start at 221 - 43 / 2 =
// 200 and then 243. Three children of the first start at 126 - 43 = 83.
TEST(RecipeLayoutTest, SubComponentsAreCentredUnderTheirComponent) {
    const int left0 = ComponentsLeft(2);
    struct Case {
        int component, count;
        std::vector<int> lefts;
    } cases[] = {
        {0, 1, {126}},
        {1, 2, {200, 243}},
        {0, 3, {83, 126, 169}},
    };
    for (const Case& c : cases) {
        const int left1 = SubComponentsLeft(left0, c.component, c.count);
        for (int k = 0; k < c.count; ++k) {
            const RECT at = SubComponentRect(left1, k);
            EXPECT_EQ(at.left, c.lefts[static_cast<size_t>(k)]) << c.component << "/" << c.count << " sub " << k;
            EXPECT_EQ(at.top, 560);
            EXPECT_EQ(at.bottom, 590);
        }
    }
}

TEST(RecipeLayoutTest, LinesJoinRootComponentsAndTheirComponents) {
    // Matches the end points exactly and in the given direction; a segment drawn from b to a does
    // not count.
    auto has = [](const std::vector<LineSegment>& lines, POINT a, POINT b) {
        return std::any_of(lines.begin(), lines.end(), [&](const LineSegment& l) {
            return l.from.x == a.x && l.from.y == a.y && l.to.x == b.x && l.to.y == b.y;
        });
    };
    // One component: straight down from the root.
    const std::vector<LineSegment> one = RecipeLines({std::optional<int>(0)});
    // Each component costs three segments: down from the root, across at y = 510, and down to the
    // icon's top at 520. The across piece is kept even when it has zero length, as here where the
    // component is right under the root. A known count of 0 adds no lower lines, just like an
    // unknown one.
    EXPECT_EQ(one.size(), 3u);
    EXPECT_TRUE(has(one, {188, 500}, {188, 510}));
    EXPECT_TRUE(has(one, {188, 510}, {188, 510}));
    EXPECT_TRUE(has(one, {188, 510}, {188, 520}));

    // Two components, the second with two of its own; an unknown component gets no lower lines.
    const std::vector<LineSegment> two = RecipeLines({std::nullopt, std::optional<int>(2)});
    // Six upper segments for the two components and six for the second one's two children. That
    // component is centred at 221 + 15 = 236, and its children at 200 + 15 = 215 and 243 + 15 =
    // 258, which gives the x values below.
    EXPECT_EQ(two.size(), 3u * 2 + 3u * 2);
    EXPECT_TRUE(has(two, {141, 510}, {188, 510}));
    EXPECT_TRUE(has(two, {236, 510}, {236, 520}));
    EXPECT_TRUE(has(two, {236, 550}, {236, 555}));
    EXPECT_TRUE(has(two, {215, 555}, {236, 555}));
    EXPECT_TRUE(has(two, {258, 555}, {258, 560}));

    // Five components and five sub-components: only four of each are joined.
    const std::vector<LineSegment> many = RecipeLines(std::vector<std::optional<int>>(5, std::optional<int>(5)));
    // 12 upper segments plus 4 components times 4 children times 3, so 60 in all; the fifth entry
    // is dropped at both levels.
    EXPECT_EQ(many.size(), 4u * 3 + 4u * 4 * 3);
}

TEST(PlanSlotRulesTest, AddFillsTheFirstFreeSlotOfItsRows) {
    catalogue::ItemLines slots{};
    // Value initialisation leaves zeros, which also count as free, so the marker is written
    // explicitly to test it apart from the stored 0 checked at the end.
    for (auto& line : slots) line.fill(EMPTY_SLOT);
    slots[0] = {1001, 1001, 1001, 1001, 1001, 1001};
    slots[1][0] = 3089;
    slots[4] = {2003, 2003, 2003, 2003, 2003, 2003};
    struct Case {
        // The block is a row number, or kEveryBlock to search across rows. A number outside the
        // rows, such as 5 or -2, finds no slot instead of falling back to another row.
        int block;
        std::optional<std::pair<int, int>> slot;
    } cases[] = {
        {kEveryBlock, std::make_pair(1, 1)},  // in order: row 0 full, first gap of row 1
        {0, std::nullopt},                    // starting block full
        {1, std::make_pair(1, 1)},
        {3, std::make_pair(3, 0)},
        {4, std::nullopt},  // consumables full: nothing placed
        {5, std::nullopt},
        {-2, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<SlotPosition> free = FirstFreeSlot(slots, c.block);
        // Must be an ASSERT: it ends the test on a mismatch, so the expected pair is dereferenced
        // below only when it holds a value.
        ASSERT_EQ(free.has_value(), c.slot.has_value()) << c.block;
        if (free) {
            EXPECT_EQ(std::make_pair(free->row, free->position), *c.slot) << c.block;
        }
    }
    // A stored 0 counts as free too.
    slots[0][5] = 0;
    // The freed slot is the last of row 0, which is searched before row 1, so the answer moves
    // from position 1 to position 5.
    EXPECT_EQ(FirstFreeSlot(slots, kEveryBlock)->position, 5);
}

TEST(PlanSlotRulesTest, MenuCommandsNameTheirBlocks) {
    EXPECT_EQ(AddBlockOfCommand(0), kEveryBlock);  // the grid's own add
    EXPECT_EQ(AddBlockOfCommand(32788), kEveryBlock);
    // The per-block commands run in sequence, block = command - 32789, so 32793 gives 4.
    // Renumbering the menu ids has to keep them consecutive.
    EXPECT_EQ(AddBlockOfCommand(32789), 0);
    EXPECT_EQ(AddBlockOfCommand(32793), 4);
    // The ids on either side of the range must lead to no rows at all, so that a neighbouring
    // command can't place an item.
    EXPECT_TRUE(RowsForAdd(AddBlockOfCommand(32794)).empty());
    EXPECT_TRUE(RowsForAdd(AddBlockOfCommand(32787)).empty());
}

// The grid marks an empty slot with EMPTY_SLOT, but the plan's lines hold 0 there. Item ids pass
// through at the same row and position, and the first and last slots are checked as well as the
// filled one.
TEST(PlanSlotRulesTest, SlotsBecomePlanLinesWithZeroForEmpty) {
    catalogue::ItemLines slots{};
    for (auto& line : slots) line.fill(EMPTY_SLOT);
    slots[2][3] = 3089;
    const catalogue::ItemLines lines = PlanLinesFromSlots(slots);
    EXPECT_EQ(lines[2][3], 3089);
    EXPECT_EQ(lines[0][0], 0);
    EXPECT_EQ(lines[4][5], 0);
}

TEST(PlanSlotRulesTest, TabAndBlockTexts) {
    EXPECT_EQ(PlanTabText(L"方案 1", true), L"方案 1*");
    EXPECT_EQ(PlanTabText(L"方案 1", false), L"方案 1");
    EXPECT_EQ(NewPlanName(3), L"方案 3");
    EXPECT_EQ(BlockCaptionText(0, 650), L" 出门装\r\n （旧版商店）\r\n<c #7d98c7> 总价：650</c>");
    EXPECT_EQ(BlockCaptionText(4, 0), L" 消耗品\r\n<c #7d98c7> 总价：0</c>");
    // The first block's caption takes three lines where the last one's takes two, and its gap is
    // the smaller one.
    EXPECT_EQ(BlockLineGap(0), 3);
    EXPECT_EQ(BlockLineGap(3), 10);
    // An item set's blocks are titled as the captions read, on one line.
    const wchar_t* titles[] = {L"出门装（旧版商店）", L"核心物品", L"进攻型物品", L"防御性物品", L"消耗品"};
    for (int row = 0; row < 5; ++row) EXPECT_EQ(BlockTitle(row), titles[row]) << row;
    // Rows outside 0 to 4 give an empty title, on both sides of the range.
    EXPECT_EQ(BlockTitle(5), L"");
    EXPECT_EQ(BlockTitle(-1), L"");
}

TEST(PlanWriteNoticesTest, EveryFailureIsExplainedAndASuccessIsNot) {
    using plans::PlanWriteStatus;
    for (PlanWriteStatus status :
         {PlanWriteStatus::InvalidPosition, PlanWriteStatus::NameNotStorable, PlanWriteStatus::ItemIdNotStorable,
          PlanWriteStatus::TooLong, PlanWriteStatus::WriteFailed, PlanWriteStatus::DiskFull,
          PlanWriteStatus::HostDirectoryUnknown}) {
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // the text starts with this prefix.
        EXPECT_EQ(PlanNotSavedText(status).rfind(L"方案未能保存：", 0), 0u) << static_cast<int>(status);
        // The prefix alone is 7 characters long, so a size above 8 shows that a reason follows it.
        EXPECT_GT(PlanNotSavedText(status).size(), 8u);
        EXPECT_EQ(PlanNotRenamedText(status).rfind(L"方案名称未能修改：", 0), 0u);
        EXPECT_EQ(PlanNotDeletedText(status).rfind(L"方案未能从方案文件中删除：", 0), 0u);
    }
    EXPECT_NE(PlanNotSavedText(PlanWriteStatus::NameNotStorable), PlanNotSavedText(PlanWriteStatus::WriteFailed));
    // An empty text stands for success, so a caller can tell from it that there is nothing to
    // show.
    EXPECT_TRUE(PlanNotSavedText(PlanWriteStatus::Written).empty());
    EXPECT_TRUE(PlanNotRenamedText(PlanWriteStatus::Written).empty());
    EXPECT_TRUE(PlanNotDeletedText(PlanWriteStatus::Written).empty());

    // A full disk is named as the reason; any other failed write names the file to check.
    const std::wstring file = L"C:\\Host\\Config\\ItemConfigS3.ini";
    const std::wstring full = PlanNotSavedText(PlanWriteStatus::DiskFull, file);
    EXPECT_NE(full.find(L"磁盘空间不足"), std::wstring::npos);
    const std::wstring failed = PlanNotSavedText(PlanWriteStatus::WriteFailed, file);
    EXPECT_EQ(failed.find(L"磁盘空间不足"), std::wstring::npos);
    EXPECT_NE(failed.find(file), std::wstring::npos);
    EXPECT_NE(PlanNotDeletedText(PlanWriteStatus::WriteFailed, file).find(file), std::wstring::npos);
}

}  // namespace

TEST(PasteNoticeTest, SaysWhatWasTakenAndWhatWasLeftOut) {
    struct Case {
        // After the refusal and the empty second member come three counts: items taken, ids not
        // recognised, and items that did not fit. A zero in either of the last two drops its
        // clause from the sentence, so 6, 0, 0 reads as just the six items pasted.
        gamefiles::PastedBuild build;
        const wchar_t* text;
    } cases[] = {
        {{gamefiles::PasteRefusal::None, {}, 12, 3, 0}, L"已粘贴 12 件装备，3 件未识别。"},
        {{gamefiles::PasteRefusal::None, {}, 6, 0, 0}, L"已粘贴 6 件装备。"},
        {{gamefiles::PasteRefusal::None, {}, 30, 1, 2}, L"已粘贴 30 件装备，1 件未识别，2 件放不下。"},
        {{gamefiles::PasteRefusal::NotJson, {}, 0, 0, 0},
         L"剪贴板中的内容不是装备方案（游戏的装备方案 JSON），未作修改。"},
        {{gamefiles::PasteRefusal::NotAnItemSet, {}, 0, 0, 0},
         L"剪贴板中的内容不是装备方案（游戏的装备方案 JSON），未作修改。"},
        {{gamefiles::PasteRefusal::TooLarge, {}, 0, 0, 0}, L"剪贴板中的内容太大，不是装备方案，未作修改。"},
        // Nothing taken is a refusal, not "0 taken": {"blocks":[1]}, another document
        // with blocks, or only ids this edition does not know.
        {{gamefiles::PasteRefusal::None, {}, 0, 0, 0}, L"剪贴板中的装备方案里没有本版本认识的装备，未作修改。"},
        {{gamefiles::PasteRefusal::None, {}, 0, 4, 0}, L"剪贴板中的装备方案里没有本版本认识的装备，未作修改。"},
    };
    for (const Case& c : cases) EXPECT_EQ(models::PasteNoticeText(c.build), c.text);
    EXPECT_EQ(models::ReplacedEditsNotice(L"方案 2"), L"“方案 2”中未保存的修改已被替换，按 Ctrl+Z 可撤销。");
}
