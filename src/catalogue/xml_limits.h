// Limits for the XML data files that anyone can put into the host directory
// ("hero.xml", "RecItemFix.xml"). TinyXML reads elements by recursion and frees them
// by recursion, so a file nested deeply enough overflows the stack; a huge file costs
// memory and time. Such a file is refused before TinyXML sees it: the caller skips it
// and keeps the built-in data.
#pragma once
#include <climits>
#include <cstddef>
#include <string_view>

namespace catalogue {

// The real files are well below these: the champion data set is about 60 KB and
// nests four elements deep.
inline constexpr size_t kMaxHostXmlBytes = 4 * 1024 * 1024;
inline constexpr int kMaxHostXmlDepth = 32;

enum class HostXmlCheck {
    Accepted,
    TooLarge,  // more than kMaxHostXmlBytes
    TooDeep,   // elements nested more than kMaxHostXmlDepth deep
};
HostXmlCheck CheckHostXml(std::string_view bytes);

// The deepest element nesting TinyXML reaches while parsing the bytes as UTF-8 (up to
// the first zero byte), counting the elements it has begun when it stops at an error.
// It follows TinyXML's own reading of tags, attribute values, text, entities,
// comments, CDATA sections and declarations, so it never reports less than TinyXML
// builds. Scanning ends as soon as the depth exceeds stopAbove.
int MeasureXmlNesting(std::string_view bytes, int stopAbove = INT_MAX);

}  // namespace catalogue
