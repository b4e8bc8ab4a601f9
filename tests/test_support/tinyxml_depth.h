// How deep TinyXML really nests elements for a text, counting the elements it had
// begun when it stopped at an error (they stay in the document). Used to check the
// nesting measure that guards TinyXML's recursion.
#pragma once
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace test_support {

inline int ElementDepth(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling())
        deepest = std::max(deepest, ElementDepth(*child));
    return node.ToElement() ? deepest + 1 : deepest;
}

// Parsed as the catalogue parses: up to the first zero byte, padded with zero bytes.
inline int TinyXmlDepth(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    text.append(3, '\0');
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return ElementDepth(document);
}

}  // namespace test_support
