// Turns the champion data set and the build-fix file into champion records.
// Bytes in, records out: no file, resource or profile access here.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/champion_table.h"

namespace catalogue {

using ChampionList = std::vector<std::unique_ptr<ChampionInfo>>;

// The `champion` children of the root in document order, with Key, Type, Name, the
// default build and the recommended builds; has-plans is left 0. Empty when the
// text does not parse or has no root element.
ChampionList ParseChampionDocument(std::string_view xml);

struct BuildFix {
    std::unique_ptr<ChampionInfo> champion;  // Key, Type, Name; builds empty
    bool replaceIfExists = false;
};

// The `champion` children of the first `RecItemFix` child of the document's first
// element, in order. Empty when the file does not parse or either element is missing.
std::vector<BuildFix> ParseBuildFixDocument(std::string_view xml);

}  // namespace catalogue
