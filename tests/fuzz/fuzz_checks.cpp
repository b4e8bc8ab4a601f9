#include "fuzz_checks.h"

#include <tinyxml.h>

#include <algorithm>

#include "catalogue/xml_limits.h"

namespace fuzz {
namespace {

int ElementDepth(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling())
        deepest = std::max(deepest, ElementDepth(*child));
    return node.ToElement() ? deepest + 1 : deepest;
}

}  // namespace

void CheckNestingNeverUnderstated(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    // Padded the way the catalogue's own parse pads it, so that this check is about
    // nesting only.
    text.append(3, '\0');
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const int built = ElementDepth(document);
    const int measured = catalogue::MeasureXmlNesting(bytes);
    if (built > measured) {
        std::fprintf(stderr, "TinyXML built %d levels, the limit measured %d\n", built, measured);
        Fail("built nesting <= measured nesting", __FILE__, __LINE__);
    }
}

}  // namespace fuzz
