// What ShowPage does to each control id when switching between the champion page
// and the plan page.
#pragma once
#include <optional>

namespace mainwindow {

enum class Page { Plans = 0, Champions = 1 };

// Shown (true) or hidden (false) on the page; nothing for ids that the switch
// leaves alone. Item details and slot remove buttons are always hidden here: the
// item browser and the plan editor show them themselves.
std::optional<bool> VisibleOnPage(int id, Page page);

}  // namespace mainwindow
