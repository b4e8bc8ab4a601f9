// The markup text language: the tag reader and its argument readers at every
// position of the text, then the line layout measuring and drawing the text on a
// recording surface with layout settings taken from the input. The text sits in a
// buffer of exactly its length (no terminator), and every text run the layout hands
// to the surface is read in full, so any read past the text is a sanitizer report.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/text_conversion.h"
#include "fuzz_checks.h"
#include "uiframework/markup_layout.h"
#include "uiframework/markup_parse.h"

namespace {

constexpr int kFontCount = 4;
constexpr int kPictureId = 7;

// Fixed metrics: fonts 0 to 3 exist, every character is as wide as the font's index
// plus five, and picture 7 is the only inline picture.
class RecordingSurface final : public markup::Surface {
public:
    markup::FontMetrics SelectFont(int index) override {
        if (index < 0 || index >= kFontCount) return {};
        font_ = index;
        return MetricsOf(index);
    }
    markup::FontMetrics MetricsOf(int index) override {
        if (index < 0 || index >= kFontCount) return {};
        return {12 + 2 * index, index, 5 + index};
    }
    markup::TextSize MeasureText(const wchar_t* text, int count) override {
        ReadRun(text, count);
        return {count * (5 + font_), 12 + 2 * font_};
    }
    void SetTextColor(markup::Color) override {}
    markup::Color TableColor(int index) override { return static_cast<markup::Color>(index) & 0xFFFFFF; }
    void DrawText(int, int, const wchar_t* text, int count) override { ReadRun(text, count); }
    void FillBackground(const markup::Rect&, markup::Color) override {}
    void DrawUnderline(int, int, int) override {}
    void DrawRule(int, int, int) override {}
    bool InlinePictureSize(int id, int* frameWidth, int* height) override {
        if (id != kPictureId) return false;
        *frameWidth = 16;
        *height = 16;
        return true;
    }
    void DrawInlinePicture(int id, int, int, int) override { FUZZ_CHECK(id == kPictureId); }
    bool CueState() override { return cues_; }

    bool cues_ = false;

private:
    void ReadRun(const wchar_t* text, int count) {
        FUZZ_CHECK(count >= 0);
        FUZZ_CHECK(count == 0 || text != nullptr);
        for (int i = 0; i < count; ++i) sink_ += static_cast<uint32_t>(text[i]);
    }

    int font_ = 0;
    volatile uint32_t sink_ = 0;
};

void CheckTagReading(const std::vector<wchar_t>& text) {
    for (size_t pos = 0; pos < text.size(); ++pos) {
        markup::Tag tag;
        if (!markup::ReadTag(text.data(), text.size(), pos, &tag)) continue;
        FUZZ_CHECK(tag.end > pos && tag.end <= text.size());
        FUZZ_CHECK(tag.argBegin <= tag.argEnd && tag.argEnd <= tag.end);
        const wchar_t* argument = text.data() + tag.argBegin;
        const size_t length = tag.argEnd - tag.argBegin;
        size_t consumed = 0;
        const int number = markup::ReadDecimal(argument, length, &consumed);
        FUZZ_CHECK(number >= -1000000 && number <= 1000000);
        FUZZ_CHECK(consumed <= length);
        const markup::ColorArgument color = markup::ReadColorArgument(argument, length);
        if (color.kind == markup::ColorArgument::Rgb) FUZZ_CHECK(color.colorRef <= 0xFFFFFF);
        markup::ReadPictureArgument(argument, length);
    }
}

void CheckLayout(FuzzedDataProvider& input, const std::vector<wchar_t>& text) {
    static constexpr unsigned kFlags[] = {markup::kCenter,    markup::kRight,      markup::kVCenter,
                                          markup::kWordBreak, markup::kSingleLine, markup::kCalcRect,
                                          markup::kNoPrefix,  markup::kEndEllipsis};
    unsigned flags = 0;
    for (unsigned flag : kFlags)
        if (input.ConsumeBool()) flags |= flag;
    markup::Rect rect;
    rect.left = input.ConsumeIntegralInRange(-50, 50);
    rect.top = input.ConsumeIntegralInRange(-50, 50);
    rect.right = input.ConsumeBool() ? markup::kMeasureWidth : rect.left + input.ConsumeIntegralInRange(0, 400);
    rect.bottom = rect.top + input.ConsumeIntegralInRange(0, 300);

    const int capacity = input.ConsumeIntegralInRange(0, 8);
    std::vector<markup::Rect> links(static_cast<size_t>(capacity) + 1);
    const markup::Rect guard{-7, -7, -7, -7};
    links[static_cast<size_t>(capacity)] = guard;  // one past the usable entries
    int linkCount = capacity;
    markup::Rect bounds;

    RecordingSurface surface;
    surface.cues_ = input.ConsumeBool();
    markup::Request request;
    request.text = text.data();
    request.length = text.size();
    request.flags = flags;
    request.useLineGap = input.ConsumeBool();
    request.lineGap = input.ConsumeIntegralInRange(-5, 20);
    request.links = links.data();
    request.linkCount = &linkCount;
    request.hasMouse = input.ConsumeBool();
    request.mouse = {input.ConsumeIntegralInRange(-20, 420), input.ConsumeIntegralInRange(-20, 320)};
    request.bounds = &bounds;

    // Twice, as the framework does: the second call sees the first call's links.
    for (int pass = 0; pass < 2; ++pass) {
        markup::Rect area = rect;
        linkCount = capacity;
        markup::LayOut(surface, area, request);
        FUZZ_CHECK(linkCount >= 0 && linkCount <= capacity);
        const markup::Rect& past = links[static_cast<size_t>(capacity)];
        FUZZ_CHECK(past.left == guard.left && past.top == guard.top && past.right == guard.right &&
                   past.bottom == guard.bottom);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string settings = input.ConsumeBytesAsString(24);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const std::wstring wide = catalogue::Utf8ToWide(bytes);
    const std::vector<wchar_t> text(wide.begin(), wide.end());
    CheckTagReading(text);
    FuzzedDataProvider layout(reinterpret_cast<const uint8_t*>(settings.data()), settings.size());
    CheckLayout(layout, text);
    return 0;
}
