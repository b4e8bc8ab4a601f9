// The host directory's "RecItemFix.xml": the size and nesting limits, then the fix
// reader applied to a table that already holds two champions.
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
    fuzz::CheckNestingNeverUnderstated(bytes);
    if (catalogue::CheckHostXml(bytes) != catalogue::HostXmlCheck::Accepted) return 0;

    catalogue::ChampionTable table;
    catalogue::AddChampions(table,
                            catalogue::ParseChampionDocument("<r><champion Key='Annie'/><champion Key='Zed'/></r>"),
                            fuzz::FoldKey, fuzz::NoSavedPlans);
    std::vector<catalogue::BuildFix> fixes = catalogue::ParseBuildFixDocument(bytes);
    for (const catalogue::BuildFix& fix : fixes) {
        // A fix carries only who the champion is; its builds start empty.
        FUZZ_CHECK(fix.champion->recommendedBuilds.empty());
        FUZZ_CHECK(fix.champion->defaultBuild.savedLines == catalogue::ItemLines{});
    }
    const size_t fixCount = fixes.size();
    catalogue::ApplyFixes(table, std::move(fixes), fuzz::FoldKey, fuzz::NoSavedPlans);
    FUZZ_CHECK(table.size() <= 2 + fixCount);
    FUZZ_CHECK(table.count(L"annie") == 1 && table.count(L"zed") == 1);
    fuzz::CheckChampionTable(table);
    return 0;
}
