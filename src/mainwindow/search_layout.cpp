/*
 * Holds the fixed ids, rectangles and texts of the two search fields, each in a static built on
 * first use and returned by reference, so callers can keep its address.
 */
#include "mainwindow/search_layout.h"

#include "mainwindow/control_ids.h"

namespace mainwindow {

// The values follow the member order: frame, edit, clear, empty for the ids and again for the
// rectangles. A swap within either group still compiles.
const SearchFieldLayout& ChampionSearchLayout() {
    static const SearchFieldLayout layout{Page::Champions,
                                          kChampionSearchFrame,
                                          kChampionSearchEdit,
                                          kChampionSearchClear,
                                          kChampionSearchEmpty,
                                          {456, 32, 706, 57},
                                          {463, 36, 684, 53},
                                          {686, 34, 704, 55},
                                          {6, 150, 795, 180},
                                          L"搜索英雄：名字、拼音、首字母或英文",
                                          L"没有匹配的英雄，按 Esc 清除搜索"};
    return layout;
}

// The empty-result text, 200 to 230, lies inside kItemGridRect, 114 to 380, so the grid must be
// hidden for it to be seen.
const SearchFieldLayout& ItemSearchLayout() {
    static const SearchFieldLayout layout{Page::Plans,
                                          kItemSearchFrame,
                                          kItemSearchEdit,
                                          kItemSearchClear,
                                          kItemSearchEmpty,
                                          {10, 89, 364, 111},
                                          {16, 92, 342, 108},
                                          {344, 90, 362, 110},
                                          {11, 200, 363, 230},
                                          L"搜索装备：名字、拼音、首字母、英文或属性",
                                          L"没有匹配的装备，按 Esc 清除搜索"};
    return layout;
}

const SearchFieldLayout& SearchLayoutOfPage(Page page) {
    // Any page other than Champions gets the item layout.
    return page == Page::Champions ? ChampionSearchLayout() : ItemSearchLayout();
}

}  // namespace mainwindow
