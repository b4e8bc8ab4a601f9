// Small TinyXML helpers shared by the catalogue readers.
#pragma once
#include <tinyxml.h>

#include <memory>
#include <string>
#include <string_view>

namespace catalogue {

// Parses the bytes as UTF-8 up to the first zero byte, as a zero-terminated copy
// would be read. Null when the text does not parse.
std::unique_ptr<TiXmlDocument> ParseUtf8Document(std::string_view bytes);

// An attribute as a wide string; missing gives the empty string.
std::wstring WideAttribute(const TiXmlElement& element, const char* name);
// An attribute's raw UTF-8 text; missing gives the empty string.
std::string_view RawAttribute(const TiXmlElement& element, const char* name);
// The element's text as a wide string; empty when it has none.
std::wstring WideText(const TiXmlElement& element);

}  // namespace catalogue
