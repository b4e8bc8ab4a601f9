#include "catalogue/xml_limits.h"

#include <algorithm>

namespace catalogue {
namespace {

// How many bytes TinyXML's UTF-8 reader takes for a character, judged by its first
// byte alone: the following bytes are taken whatever they are, which can swallow a
// '<' or a quote.
int CharacterLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

bool IsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// TinyXML takes every byte from 127 up for a letter.
bool IsNameStart(unsigned char c) {
    return c >= 127 || IsAsciiLetter(c) || c == '_';
}
bool IsNameCharacter(unsigned char c) {
    return IsNameStart(c) || IsDigit(c) || c == '-' || c == '.' || c == ':';
}
unsigned char LowerAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Walks the text the way TinyXML's parser does, keeping only the element depth.
// Every step mirrors one of TinyXML's reading routines; where TinyXML gives up with
// an error the walk ends too (carrying on would only ever count more).
class NestingWalker {
public:
    NestingWalker(std::string_view text, int stopAbove) : text_(text), stopAbove_(stopAbove) {}

    int Run() {
        SkipWhiteSpace();
        while (!AtEnd() && deepest_ <= stopAbove_) {
            if (At(pos_) != '<') {
                // Text outside any element ends the document; inside one it runs to the next '<'.
                if (depth_ == 0 || !ReadText('<')) break;
            } else if (depth_ > 0 && StartsWith("</")) {
                if (!SkipPast(">")) break;
                --depth_;
            } else if (!ReadNode()) {
                break;
            }
            SkipWhiteSpace();
        }
        return deepest_;
    }

private:
    enum class TagEnd { Open, Closed, Failed };

    bool AtEnd() const { return pos_ >= text_.size(); }
    unsigned char At(size_t at) const { return at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0; }
    bool StartsWith(std::string_view prefix) const {
        return pos_ <= text_.size() && text_.substr(pos_, prefix.size()) == prefix;
    }
    bool StartsWithNoCase(std::string_view prefix) const {
        for (size_t k = 0; k < prefix.size(); ++k)
            if (LowerAscii(At(pos_ + k)) != static_cast<unsigned char>(prefix[k])) return false;
        return true;
    }

    // White space, and the three-byte sequences TinyXML skips as byte-order marks.
    void SkipWhiteSpace() {
        while (!AtEnd()) {
            const unsigned char c = At(pos_);
            if (c == 0xEF && ((At(pos_ + 1) == 0xBB && At(pos_ + 2) == 0xBF) ||
                              (At(pos_ + 1) == 0xBF && (At(pos_ + 2) == 0xBE || At(pos_ + 2) == 0xBF)))) {
                pos_ += 3;
            } else if (IsSpace(c)) {
                ++pos_;
            } else {
                break;
            }
        }
    }

    // Moves past the next occurrence of the terminator; false when there is none.
    bool SkipPast(std::string_view terminator) {
        const size_t found = text_.find(terminator, pos_);
        if (found == std::string_view::npos) {
            pos_ = text_.size();
            return false;
        }
        pos_ = found + terminator.size();
        return true;
    }

    bool ReadName() {
        if (!IsNameStart(At(pos_))) return false;
        while (IsNameCharacter(At(pos_))) ++pos_;
        return true;
    }

    // A numeric character reference runs to the next ';' wherever that is, as long as
    // the characters just before it are digits; anything else is one character.
    bool ReadEntity() {
        if (At(pos_ + 1) == '#' && At(pos_ + 2) != 0) {
            const bool hex = At(pos_ + 2) == 'x';
            if (hex && At(pos_ + 3) == 0) return false;
            const size_t semicolon = text_.find(';', pos_ + (hex ? 3 : 2));
            if (semicolon == std::string_view::npos) return false;
            const unsigned char stop = hex ? 'x' : '#';
            for (size_t k = semicolon - 1; At(k) != stop; --k)
                if (hex ? !IsHexDigit(At(k)) : !IsDigit(At(k))) return false;
            pos_ = semicolon + 1;
            return true;
        }
        ++pos_;
        return true;
    }

    // Characters up to `end` (text up to '<', an attribute value up to its quote).
    // False at an error or when the text ends first.
    bool ReadText(char end) {
        while (!AtEnd() && At(pos_) != static_cast<unsigned char>(end)) {
            const unsigned char c = At(pos_);
            if (c == '&') {
                if (!ReadEntity()) return false;
            } else {
                pos_ += static_cast<size_t>(CharacterLength(c));
            }
        }
        return !AtEnd();
    }

    // name = 'value', name = "value" or name = value. False at an error or at the end.
    bool ReadAttribute() {
        SkipWhiteSpace();
        if (!ReadName() || AtEnd()) return false;
        SkipWhiteSpace();
        if (At(pos_) != '=') return false;
        ++pos_;
        SkipWhiteSpace();
        const unsigned char quote = At(pos_);
        if (quote == '\'' || quote == '"') {
            ++pos_;
            if (!ReadText(static_cast<char>(quote))) return false;
            ++pos_;
            return !AtEnd();
        }
        for (unsigned char c = At(pos_); !AtEnd() && !IsSpace(c) && c != '/' && c != '>'; c = At(++pos_))
            if (c == '\'' || c == '"') return false;
        return !AtEnd();
    }

    TagEnd ReadStartTag() {
        ++pos_;
        SkipWhiteSpace();
        if (!ReadName() || AtEnd()) return TagEnd::Failed;
        for (;;) {
            SkipWhiteSpace();
            if (AtEnd()) return TagEnd::Failed;
            const unsigned char c = At(pos_);
            if (c == '/') {
                if (At(++pos_) != '>') return TagEnd::Failed;
                ++pos_;
                return TagEnd::Closed;
            }
            if (c == '>') {
                ++pos_;
                return TagEnd::Open;
            }
            if (!ReadAttribute()) return TagEnd::Failed;
        }
    }

    // "<?xml" up to its '>', reading the version, encoding and standalone attributes
    // as attributes (their quoted values may hold a '>').
    bool ReadDeclaration() {
        pos_ += 5;
        while (!AtEnd()) {
            if (At(pos_) == '>') {
                ++pos_;
                return true;
            }
            SkipWhiteSpace();
            if (AtEnd()) return false;
            if (StartsWithNoCase("version") || StartsWithNoCase("encoding") || StartsWithNoCase("standalone")) {
                if (!ReadAttribute()) return false;
            } else {
                while (!AtEnd() && At(pos_) != '>' && !IsSpace(At(pos_))) ++pos_;
            }
        }
        return false;
    }

    // One node starting at '<': what TinyXML makes of it decides how it is read.
    bool ReadNode() {
        if (StartsWithNoCase("<?xml")) return ReadDeclaration();
        if (StartsWith("<!--")) {
            pos_ += 4;
            return SkipPast("-->");
        }
        if (StartsWith("<![CDATA[")) {
            pos_ += 9;
            return SkipPast("]]>") && !AtEnd();
        }
        if (StartsWith("<!") || !IsNameStart(At(pos_ + 1))) {
            ++pos_;
            return SkipPast(">");
        }
        deepest_ = std::max(deepest_, ++depth_);
        switch (ReadStartTag()) {
            case TagEnd::Failed:
                return false;
            case TagEnd::Closed:
                --depth_;
                return true;
            case TagEnd::Open:
                return true;
        }
        return false;
    }

    std::string_view text_;
    int stopAbove_;
    size_t pos_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

}  // namespace

int MeasureXmlNesting(std::string_view bytes, int stopAbove) {
    return NestingWalker(bytes.substr(0, bytes.find('\0')), stopAbove).Run();
}

HostXmlCheck CheckHostXml(std::string_view bytes) {
    if (bytes.size() > kMaxHostXmlBytes) return HostXmlCheck::TooLarge;
    if (MeasureXmlNesting(bytes, kMaxHostXmlDepth) > kMaxHostXmlDepth) return HostXmlCheck::TooDeep;
    return HostXmlCheck::Accepted;
}

}  // namespace catalogue
