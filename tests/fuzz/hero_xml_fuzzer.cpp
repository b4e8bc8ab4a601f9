// The champion data set as a host-directory "hero.xml": the size and nesting limits,
// then the champion reader and the table merge.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalogue/champion_merge.h"
#include "catalogue/champion_parser.h"
#include "catalogue/xml_limits.h"
#include "fuzz_checks.h"
#include "fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Runs before the limits, so documents they refuse are still measured against TinyXML.
    fuzz::CheckNestingNeverUnderstated(bytes);
    if (catalogue::CheckHostXml(bytes) != catalogue::HostXmlCheck::Accepted) return 0;

    catalogue::ChampionTable table;
    // NoSavedPlans answers false for every key, which fits the table check's demand for empty
    // userPlans and hasPlans of 0.
    catalogue::AddChampions(table, catalogue::ParseChampionDocument(bytes), fuzz::FoldKey, fuzz::NoSavedPlans);
    fuzz::CheckChampionTable(table);
    for (const auto& entry : table) {
        // CheckChampionTable has already aborted on a null champion, so this dereference holds.
        const catalogue::ChampionInfo& champion = *entry.second;
        FUZZ_CHECK(champion.defaultBuild.name.empty());
        for (const catalogue::BuildPlan& plan : champion.recommendedBuilds) {
            FUZZ_CHECK(fuzz::IsWellFormedUtf16(plan.name));
            // A plan fresh from the document carries no edits: editedLines must equal a
            // value-initialised ItemLines.
            FUZZ_CHECK(plan.editedLines == catalogue::ItemLines{});
        }
    }
    return 0;
}
