// How many GDI objects and windows this process holds right now.
#pragma once

namespace test_support {
// GetGuiResources where the system implements it; otherwise (Wine) the live
// entries of the process's GDI handle table. Only differences are meaningful.
int CountGdiObjects();

// Windows of this process, top-level and children. Wine reports no user-object
// count, and a leaked tooltip, dialog or layer is a window.
int CountProcessWindows();
}  // namespace test_support
