// The item context menu's commands: add in order, or into block 1 to 5. Plain
// numbers, so the plan rules that interpret them need no Windows headers.
#pragma once

namespace mainwindow {

inline constexpr unsigned kFirstAddItemCommand = 32788;
inline constexpr unsigned kLastAddItemCommand = 32793;

// The plan block an add command fills: -1 (every block in order) for "add in order"
// and for 0, the grid's own add; 0 to 4 for the block commands; -2 for anything else.
constexpr int AddBlockOfCommand(unsigned command) {
    if (command == 0 || command == kFirstAddItemCommand) return -1;
    if (command > kFirstAddItemCommand && command <= kLastAddItemCommand)
        return static_cast<int>(command - kFirstAddItemCommand) - 1;
    return -2;
}

}  // namespace mainwindow
