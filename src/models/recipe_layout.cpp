/*
 * Computes the pixel positions of a two-level recipe tree and the segments that join it. A row's
 * left edge is worked out first from its length, and the rect functions step right from that edge
 * by index. RecipeLines starts from the same edges and pitches, so lines and pictures meet only
 * while both use these constants.
 */
#include "models/recipe_layout.h"

#include <algorithm>

namespace models {
namespace {

constexpr int kComponentPitch = 95;
constexpr int kSubComponentPitch = 43;
constexpr int kLabelSize = 30;
constexpr int kComponentTop = 520;
constexpr int kSubComponentTop = 560;
// Each join runs in a gap: 510 between the root's bottom (500) and 520, 555 between the
// components' bottom (550) and 560.
constexpr int kUpperJoinY = 510;
constexpr int kLowerJoinY = 555;

}  // namespace

int ComponentsLeft(int componentCount) {
    // The span is (n - 1) * 95 + 30, hence the 65. Two components span 125, so the first starts at
    // 188 - 62 = 126.
    const int span = componentCount * kComponentPitch - 65;
    return kRecipeRootCentreX - span / 2;
}

RECT ComponentRect(int componentsLeft, int index) {
    const int left = componentsLeft + kComponentPitch * index;
    return RECT{left, kComponentTop, left + kLabelSize, kComponentTop + kLabelSize};
}

int SubComponentsLeft(int componentsLeft, int index, int subCount) {
    // Likewise (m - 1) * 43 + 30; the 15 moves from the component's left edge to its centre. Two
    // start 21 pixels left of that edge.
    const int span = subCount * kSubComponentPitch - 13;
    return componentsLeft + kComponentPitch * index - span / 2 + 15;
}

RECT SubComponentRect(int subComponentsLeft, int index) {
    const int left = subComponentsLeft + kSubComponentPitch * index;
    return RECT{left, kSubComponentTop, left + kLabelSize, kSubComponentTop + kLabelSize};
}

std::vector<LineSegment> RecipeLines(const std::vector<std::optional<int>>& subCounts) {
    std::vector<LineSegment> lines;
    const int count = static_cast<int>(subCounts.size());
    const int left0 = ComponentsLeft(count);
    for (int j = 0; j < std::min(count, kRecipeBranches); ++j) {
        const int cj = left0 + kComponentPitch * j + 15;
        // Added inside the loop, so a root without components gets no stem.
        lines.push_back({{kRecipeRootCentreX, kRecipeRootBottom}, {kRecipeRootCentreX, kUpperJoinY}});
        lines.push_back({{cj, kUpperJoinY}, {kRecipeRootCentreX, kUpperJoinY}});
        lines.push_back({{cj, kUpperJoinY}, {cj, kComponentTop}});
        if (!subCounts[static_cast<size_t>(j)]) continue;
        const int m = *subCounts[static_cast<size_t>(j)];
        const int left1 = SubComponentsLeft(left0, j, m);
        for (int k = 0; k < std::min(m, kRecipeBranches); ++k) {
            const int cjk = left1 + kSubComponentPitch * k + 15;
            lines.push_back({{cj, kComponentTop + kLabelSize}, {cj, kLowerJoinY}});
            lines.push_back({{cjk, kLowerJoinY}, {cj, kLowerJoinY}});
            lines.push_back({{cjk, kLowerJoinY}, {cjk, kSubComponentTop}});
        }
    }
    return lines;
}

}  // namespace models
