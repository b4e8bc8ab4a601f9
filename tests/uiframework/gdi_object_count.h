// How many GDI objects this process holds right now.
#pragma once

namespace test_support {
// GetGuiResources where the system implements it; otherwise (Wine) the live
// entries of the process's GDI handle table. Only differences are meaningful.
int CountGdiObjects();
}  // namespace test_support
