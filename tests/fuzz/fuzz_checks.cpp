/*
 * Holds the two shared checks that need the catalogue and TinyXML: one aborts through Fail, the
 * other returns its verdict.
 */
#include "fuzz_checks.h"

#include "catalogue/search_text.h"
#include "catalogue/xml_limits.h"
#include "test_support/tinyxml_depth.h"

namespace fuzz {

void CheckNestingNeverUnderstated(std::string_view bytes) {
    const int built = test_support::TinyXmlDepth(bytes);
    const int measured = catalogue::MeasureXmlNesting(bytes);
    if (built > measured) {
        // Fail prints only the condition's text and does not return, so both depths are printed
        // first.
        std::fprintf(stderr, "TinyXML built %d levels, the limit measured %d\n", built, measured);
        Fail("built nesting <= measured nesting", __FILE__, __LINE__);
    }
}

bool NameFindsItself(std::wstring_view name, std::wstring_view searchText) {
    const std::wstring query = catalogue::SearchQuery(name);
    if (query != catalogue::FoldForSearch(name)) return true;
    return catalogue::MatchesSearch(searchText, query);
}

}  // namespace fuzz
