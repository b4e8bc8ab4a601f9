// Reading the tags of the markup text language. Plain C++ with no system
// headers, so the tokenizer can be built and fuzzed on any platform.
//
// An opening tag is "<", one lower-case letter, then ">" or a blank, the
// argument and ">". A closing tag is "<", "/", any one character and
// everything up to the next ">". A tag whose ">" is missing runs to the end of
// the text. Anything else that starts with "<" is ordinary text.
#pragma once
#include <cstddef>
#include <cstdint>

namespace markup {

struct Tag {
    bool closing = false;
    wchar_t letter = 0;
    // The argument of an opening tag: [argBegin, argEnd) of the text.
    std::size_t argBegin = 0;
    std::size_t argEnd = 0;
    // Index just past the tag's ">" (or the text's length).
    std::size_t end = 0;
};

// Reads the tag that starts at text[pos]; false when no tag starts there.
bool ReadTag(const wchar_t* text, std::size_t length, std::size_t pos, Tag* tag);

// Leading blanks, an optional minus sign and decimal digits, like the C
// library's integer reading, but saturating at +-1000000 so that absurd
// numbers stay harmless. `consumed` (optional) gets the characters read; no
// digits give 0 and consume only the blanks.
int ReadDecimal(const wchar_t* text, std::size_t length, std::size_t* consumed = nullptr);

// The argument of a colour tag: "#" and up to six hex digits (red, green,
// blue) give a colour, a decimal number names a colour-table entry, nothing
// at all means black.
struct ColorArgument {
    enum Kind { Black, Rgb, TableIndex } kind = Black;
    std::uint32_t colorRef = 0;  // 0x00BBGGRR when kind is Rgb
    int index = 0;               // when kind is TableIndex
};
ColorArgument ReadColorArgument(const wchar_t* text, std::size_t length);

// The argument of a picture tag: picture id and frame index, each optional.
struct PictureArgument {
    int id = 0;
    int frame = 0;
};
PictureArgument ReadPictureArgument(const wchar_t* text, std::size_t length);

}  // namespace markup
