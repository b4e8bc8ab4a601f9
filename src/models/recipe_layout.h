// Where the recipe tree of the selected item sits under its picture, and the
// lines that join it. The root is the 40 x 40 picture at (168, 460); its
// components hang in a row 95 pixels apart, centred under it, and each
// component's own components in a row 43 pixels apart, centred under it.
#pragma once
#include <windows.h>

#include <optional>
#include <vector>

namespace models {

inline constexpr int kRecipeRootCentreX = 188;
inline constexpr int kRecipeRootBottom = 500;
// At most this many components, and components of each component, show.
inline constexpr int kRecipeBranches = 4;

// Left edge of the first component for n components.
int ComponentsLeft(int componentCount);
RECT ComponentRect(int componentsLeft, int index);
// Left edge of the first sub-component under component `index` with m of them.
int SubComponentsLeft(int componentsLeft, int index, int subCount);
RECT SubComponentRect(int subComponentsLeft, int index);

struct LineSegment {
    POINT from;
    POINT to;
};

// The joining lines for a root with subCounts.size() components; an entry is the
// number of that component's own components, or empty when the component is not
// a known item (it then gets no lower lines).
std::vector<LineSegment> RecipeLines(const std::vector<std::optional<int>>& subCounts);

}  // namespace models
