// The item context menu's commands: add in order, or into block 1 to 5. Plain
// numbers, so the plan rules that interpret them need no Windows headers.
#pragma once

namespace mainwindow {

inline constexpr unsigned kFirstAddItemCommand = 32788;
inline constexpr unsigned kLastAddItemCommand = 32793;

}  // namespace mainwindow
