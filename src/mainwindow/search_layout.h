// Where the two search fields sit and what they say: one in the champion page's
// header, right of the tabs, and one on the plan page between the item browser's
// sub-filter tabs and the item grid.
#pragma once
#include <windows.h>

#include "mainwindow/page_visibility.h"

namespace mainwindow {

struct SearchFieldLayout {
    Page page;
    // Control ids (see control_ids.h); the edit's is its native control id.
    int frameId, editId, clearId, emptyId;
    // Client rectangles: the frame label, the native edit inside it, the clear
    // mark at its right end, the text that stands in for an empty grid.
    RECT frame, edit, clear, empty;
    // Grey hint inside the empty field, and the empty-result text.
    const wchar_t* cue;
    const wchar_t* emptyText;
};

const SearchFieldLayout& ChampionSearchLayout();
const SearchFieldLayout& ItemSearchLayout();
const SearchFieldLayout& SearchLayoutOfPage(Page page);

// The item grid's rectangle: below the item search field.
inline constexpr RECT kItemGridRect{11, 114, 363, 380};

// Colours of the fields (COLORREF): the frame's fill behind the edit and its
// border, the typed text, the clear mark and the empty-result text.
inline constexpr COLORREF kSearchBack = RGB(14, 18, 29);
inline constexpr COLORREF kSearchBorder = RGB(64, 82, 122);
inline constexpr COLORREF kSearchText = RGB(153, 185, 204);
inline constexpr COLORREF kSearchMuted = RGB(112, 123, 141);

}  // namespace mainwindow
