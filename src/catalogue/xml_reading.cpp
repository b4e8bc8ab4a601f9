#include "catalogue/xml_reading.h"

#include "catalogue/text_conversion.h"

namespace catalogue {

std::unique_ptr<TiXmlDocument> ParseUtf8Document(std::string_view bytes) {
    const std::string text(bytes.substr(0, bytes.find('\0')));
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error()) return nullptr;
    return document;
}

std::string_view RawAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? std::string_view(value) : std::string_view();
}

std::wstring WideAttribute(const TiXmlElement& element, const char* name) {
    return Utf8ToWide(RawAttribute(element, name));
}

std::wstring WideText(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text ? Utf8ToWide(text) : std::wstring();
}

}  // namespace catalogue
