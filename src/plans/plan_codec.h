// The one-line text form of a plan in the plan file:
//
//   "(" name ")" "[kind_1]" codes "[kind_2]" codes ... "[kind_5]" codes
//
// Each line normally holds six two-digit base-64 item codes (ids 0 to 4095), so an
// empty plan with an empty name is 102 characters long. A line that holds a larger id
// is written in the wide form instead: kWideLineMark followed by six four-digit codes.
// The mark is outside the code alphabet, so a two-digit line never starts with it and
// every two-digit value reads exactly as it always did.
//
// No Windows headers here: the codec is plain text handling and builds anywhere.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "plans/item_lines.h"

namespace plans {

inline constexpr char kItemCodeAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_~";
inline constexpr int kShortCodeDigits = 2;
inline constexpr int kWideCodeDigits = 4;
inline constexpr int32_t kLargestShortItemId = 64 * 64 - 1;               // 4095
inline constexpr int32_t kLargestStorableItemId = 64 * 64 * 64 * 64 - 1;  // 16777215
inline constexpr char kWideLineMark = '*';

// The plan file is read with 256-character buffers, so a longer value would come back cut.
inline constexpr size_t kMaxPlanValueLength = 255;
// The reader looks at no more than this many characters after each line marker.
inline constexpr size_t kMaxLineSectionLength = 32;
// Characters a value needs besides the name: the two parentheses and five two-digit lines.
inline constexpr size_t kPlanValueOverhead = 102;
// A name up to this length always fits, even when every line needs the wide form.
inline constexpr size_t kMaxAlwaysStorableNameLength =
    kMaxPlanValueLength - kPlanValueOverhead - kLineCount * (1 + kSlotsPerLine * (kWideCodeDigits - kShortCodeDigits));

// Why a name cannot be stored so that it reads back unchanged.
enum class PlanNameProblem {
    None,
    ClosingMark,  // ")" ends the name on reading
    LineMarker,   // "[kind_1]" to "[kind_5]" would be taken for a line
    LineBreak,    // a line break or a zero character would split the value
};
PlanNameProblem CheckPlanName(std::wstring_view name);

// A name read from a value that could not be written back unchanged (a line marker
// inside it, or too long to fit beside its lines) is cut to the part that can: before
// the first character that cannot be stored, then to the length that fits. Storable
// names come back unchanged.
std::wstring MakeStorableName(std::wstring_view name, const ItemLines& lines);

enum class PlanEncodeStatus {
    Ok,
    NameNotStorable,    // see CheckPlanName
    ItemIdNotStorable,  // below 0 or above kLargestStorableItemId
    TooLong,            // the value would exceed kMaxPlanValueLength
};
struct EncodedPlan {
    PlanEncodeStatus status = PlanEncodeStatus::Ok;
    std::wstring value;  // empty unless status is Ok
};
// Refuses, rather than writes, anything that would read back differently.
EncodedPlan EncodePlanValue(std::wstring_view name, const ItemLines& lines);

// Item codes: most significant digit first, padded with "0" on the left.
std::string EncodeItemCode(int32_t id, int digits);
// Reads up to `digits` characters; a character outside the alphabet makes the code 0,
// and a code cut short by the end of the text is read from the digits that are there.
int32_t DecodeItemCode(std::string_view text, int digits);

// One line section (the text after a line marker), already in 8-bit characters.
ItemLine DecodeLineSection(std::string_view section);

// A value taken apart: the name and the five line sections, still as wide text.
struct PlanValueParts {
    std::wstring name;
    std::array<std::wstring, kLineCount> sections;
};
// Name: from the second character up to the first ")" (the first character is dropped
// whatever it is; without any ")" the name runs up to the first line marker). Section N:
// after the first "[kind_N]" up to the first "[kind_N+1]"; when that marker is missing
// or comes earlier, up to the nearest marker that follows, or the end of the value; at
// most kMaxLineSectionLength characters. A missing "[kind_N]" leaves line N empty.
PlanValueParts SplitPlanValue(std::wstring_view value);

struct DecodedPlan {
    std::wstring name;
    ItemLines lines{};
};
// Sections are narrowed to 8-bit text before decoding; the plan store narrows with the
// system's code page, as the values were always read. NarrowToAscii is the portable
// stand-in: every character above 127 becomes "?".
using NarrowText = std::function<std::string(std::wstring_view)>;
std::string NarrowToAscii(std::wstring_view text);
DecodedPlan DecodePlanValue(std::wstring_view value, const NarrowText& narrow = NarrowToAscii);

}  // namespace plans
