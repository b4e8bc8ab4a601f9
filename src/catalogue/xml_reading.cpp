#include "catalogue/xml_reading.h"

#include "catalogue/text_conversion.h"

namespace catalogue {

std::unique_ptr<TiXmlDocument> ParseUtf8Document(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\0')));
    // TinyXML's UTF-8 reader steps over a character's continuation bytes without looking
    // at them, so a text that ends in a lead byte takes it up to three bytes past the
    // terminator. Zero bytes there keep those reads inside the buffer and end the parse.
    text.append(3, '\0');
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
