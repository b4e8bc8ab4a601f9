/*
 * Lays out marked-up text in a single walk that serves both drawing and measuring. Run takes tags,
 * shortcut marks, blanks and runs of characters off the text one at a time, and their handlers
 * share one pen position and line height. EndLine moves the pen down at the right edge or a line
 * feed, and Finish hands back the link rectangles and the measured size. The metrics held here
 * must follow the tags, because line heights and width estimates come from them.
 */
#include "uiframework/markup_layout.h"

#include <algorithm>

#include "uiframework/markup_parse.h"

namespace markup {
namespace {

// Fonts of the font table the tags switch between.
constexpr int kPlainFont = 1;
constexpr int kBoldFont = 2;
constexpr int kLinkFont = 5;
// A picture tag without a picture in the table leaves this much room.
constexpr int kMinPictureWidth = 16;
constexpr int kRuleLineHeight = 12;
constexpr int kRuleOffset = 5;
constexpr int kParagraphExtra = 5;
constexpr int kEllipsisInset = 10;
constexpr int kBoundsExtra = 4;
constexpr int kUndrawnExtra = 3;

bool Contains(const Rect& rect, const Point& pt) {
    return pt.x >= rect.left && pt.x < rect.right && pt.y >= rect.top && pt.y < rect.bottom;
}

class Layout {
public:
    // Null text counts as empty, and the link capacity is 0 unless both link pointers are given.
    Layout(Surface& surface, Rect& rect, const Request& request)
        : s_(surface),
          rect_(rect),
          req_(request),
          text_(request.text),
          length_(request.text ? request.length : 0),
          drawing_((request.flags & kCalcRect) == 0),
          capacity_(request.links && request.linkCount ? std::max(*request.linkCount, 0) : 0) {}

    void Run();

private:
    bool Has(unsigned flag) const { return (req_.flags & flag) != 0; }
    int Leading(const FontMetrics& m) const { return req_.useLineGap ? req_.lineGap : m.externalLeading; }
    int FullHeight(const FontMetrics& m) const { return m.height + Leading(m); }
    void RaiseLineHeight() { lineHeight_ = std::max(lineHeight_, FullHeight(metrics_)); }

    void AlignSingleLine();
    void FindHoveredLink();
    void StoreLink(int bottom);
    // Ends the current line; false when layout stops here.
    bool EndLine(bool consumeLineFeed);
    void ApplyTag(const Tag& tag);
    void ApplyOpeningTag(const Tag& tag);
    void ApplyClosingTag(wchar_t letter);
    void PlacePicture(const Tag& tag);
    bool Paragraph();
    void PlaceAmpersand();
    void PlaceBlank();
    void PlaceRun();
    void Finish();

    Surface& s_;
    Rect& rect_;
    const Request& req_;
    const wchar_t* text_;
    std::size_t length_;
    const bool drawing_;
    const int capacity_;

    std::size_t pos_ = 0;
    FontMetrics metrics_;
    int x_ = 0;
    int y_ = 0;
    int indent_ = 0;
    int lineHeight_ = 0;
    // Counts the stored rectangles and so is also the index of the link being laid out; a link
    // that wraps uses one entry per line.
    int linkIndex_ = 0;
    bool inLink_ = false;
    Point linkStart_;
    int hovered_ = -1;
    // Lowest edge of the pictures that start a line; they do not raise the line height, so Finish
    // needs this for the measured height.
    int pictureBottom_ = 0;
    bool lineHasContent_ = false;
    bool stoppedEarly_ = false;
};

void Layout::Run() {
    if (rect_.right <= rect_.left || rect_.bottom <= rect_.top) return;
    if (req_.bounds) *req_.bounds = Rect{0, rect_.top, rect_.right - rect_.left, 0};

    // Must come first: the measuring pass inside leaves its own font and colour in the surface,
    // and the rectangle may move before the background fill and the pen start from it.
    if (Has(kSingleLine) && drawing_) AlignSingleLine();
    metrics_ = s_.SelectFont(kPlainFont);
    s_.SetTextColor(req_.textColor);
    if (drawing_ && req_.backColor != kNoColor) s_.FillBackground(rect_, req_.backColor);
    // The link entries still hold the previous call's rectangles here; StoreLink overwrites them
    // during the walk.
    FindHoveredLink();

    x_ = rect_.left;
    y_ = rect_.top;
    linkStart_ = Point{x_, y_};
    lineHeight_ = FullHeight(metrics_);

    while (pos_ < length_) {
        const wchar_t ch = text_[pos_];
        if (x_ >= rect_.right || ch == L'\n') {
            if (!EndLine(ch == L'\n')) break;
            continue;
        }
        Tag tag;
        if (ReadTag(text_, length_, pos_, &tag)) {
            pos_ = tag.end;
            if (tag.letter == L'p' && !tag.closing) {
                if (!Paragraph()) break;
            } else {
                ApplyTag(tag);
            }
        } else if (ch == L'&' && !Has(kNoPrefix)) {
            PlaceAmpersand();
        } else if (ch == L' ') {
            PlaceBlank();
        } else if (ch == L'\r') {
            // Texts written with "\r\n" line ends: only the line feed ends the
            // line, and the carriage return has no glyph to draw (fonts show a box).
            ++pos_;
        } else {
            PlaceRun();
        }
    }
    Finish();
}

void Layout::AlignSingleLine() {
    // Measure first (no links, nothing drawn), then place the rectangle.
    Rect measured{0, 0, kMeasureWidth, kMeasureHeight};
    // The copy drops the link and bounds pointers, since the inner Finish would otherwise clear
    // the previous link rectangles before the hover test. kCalcRect turns drawing off, which also
    // keeps the inner Run from aligning again.
    Request pass = req_;
    pass.flags |= kCalcRect;
    pass.links = nullptr;
    pass.linkCount = nullptr;
    pass.bounds = nullptr;
    Layout(s_, measured, pass).Run();
    const int width = measured.right - measured.left;
    const int height = measured.bottom - measured.top;
    if (Has(kVCenter)) {
        rect_.top = rect_.top + (rect_.bottom - rect_.top) / 2 - height / 2;
        rect_.bottom = rect_.top + height;
    }
    if (Has(kCenter)) {
        // Both edges move, so the width stays: text 60 wide in 100..300 gives a shift of 100 - 30
        // = 70 and a rectangle of 170..370.
        const int shift = (rect_.right - rect_.left) / 2 - width / 2;
        rect_.left += shift;
        rect_.right += shift;
    }
    if (Has(kRight)) rect_.left = rect_.right - width;
}

void Layout::FindHoveredLink() {
    if (!req_.hasMouse) return;
    for (int i = 0; i < capacity_; ++i) {
        if (Contains(req_.links[i], req_.mouse)) {
            hovered_ = i;
            return;
        }
    }
}

void Layout::StoreLink(int bottom) {
    // When the entries run out the index stays at the capacity, which no hovered index can equal,
    // so later links are not underlined.
    if (!inLink_ || linkIndex_ >= capacity_) return;
    req_.links[linkIndex_++] = Rect{linkStart_.x, linkStart_.y, x_, bottom};
}

bool Layout::EndLine(bool consumeLineFeed) {
    // Closes the part of a link on this line before the pen moves; an open link goes on from the
    // new linkStart_ with a rectangle of its own.
    StoreLink(y_ + metrics_.height);
    if (Has(kSingleLine)) {
        stoppedEarly_ = true;
        return false;
    }
    if (consumeLineFeed) ++pos_;
    y_ += lineHeight_;
    x_ = rect_.left + indent_;
    linkStart_ = Point{x_, y_};
    lineHeight_ = FullHeight(metrics_);
    lineHasContent_ = false;
    // An indent as wide as the rectangle leaves no room on the next line either, and without this
    // stop Run could end empty lines without ever advancing in the text.
    if (x_ >= rect_.right) {
        stoppedEarly_ = pos_ < length_;
        return false;
    }
    while (pos_ < length_ && text_[pos_] == L' ') ++pos_;
    return true;
}

void Layout::ApplyTag(const Tag& tag) {
    if (tag.closing) {
        ApplyClosingTag(tag.letter);
    } else {
        ApplyOpeningTag(tag);
    }
}

void Layout::ApplyOpeningTag(const Tag& tag) {
    const wchar_t* arg = text_ + tag.argBegin;
    const std::size_t argLength = tag.argEnd - tag.argBegin;
    switch (tag.letter) {
        case L'a':
            s_.SetTextColor(req_.textColor);
            metrics_ = s_.MetricsOf(kLinkFont);
            RaiseLineHeight();
            inLink_ = true;
            linkStart_ = Point{x_, y_};
            break;
        case L'b':
            metrics_ = s_.SelectFont(kBoldFont);
            RaiseLineHeight();
            break;
        case L'c': {
            const ColorArgument color = ReadColorArgument(arg, argLength);
            if (color.kind == ColorArgument::Rgb) {
                s_.SetTextColor(color.colorRef);
            } else if (color.kind == ColorArgument::TableIndex) {
                s_.SetTextColor(s_.TableColor(color.index));
            } else {
                s_.SetTextColor(0);
            }
            break;
        }
        case L'f':
            metrics_ = s_.SelectFont(ReadDecimal(arg, argLength));
            RaiseLineHeight();
            break;
        case L'h':
            if (drawing_) s_.DrawRule(x_, rect_.right - indent_, y_ + kRuleOffset);
            lineHeight_ = kRuleLineHeight;
            break;
        case L'i':
            PlacePicture(tag);
            break;
        case L'x':
            // Sets where later lines start; the current pen only moves right. With left 10, an
            // indent of 30 moves a pen at 10 to 40 and leaves one at 60.
            indent_ = ReadDecimal(arg, argLength);
            if (x_ < rect_.left + indent_) x_ = rect_.left + indent_;
            break;
        default:
            break;
    }
}

// No stack of fonts or colours is kept: closing a bold or font tag returns to the plain font and
// closing a colour to the base colour, even inside another such tag.
void Layout::ApplyClosingTag(wchar_t letter) {
    switch (letter) {
        case L'a':
            // Needs inLink_ still set and the link's metrics still in place, so it precedes both
            // resets.
            StoreLink(y_ + FullHeight(metrics_));
            inLink_ = false;
            s_.SetTextColor(req_.textColor);
            metrics_ = s_.SelectFont(kPlainFont);
            RaiseLineHeight();
            break;
        case L'b':
        case L'f':
            metrics_ = s_.SelectFont(kPlainFont);
            RaiseLineHeight();
            break;
        case L'c':
            s_.SetTextColor(req_.textColor);
            break;
        default:
            break;
    }
}

void Layout::PlacePicture(const Tag& tag) {
    const PictureArgument picture = ReadPictureArgument(text_ + tag.argBegin, tag.argEnd - tag.argBegin);
    int frameWidth = 0;
    int height = kMinPictureWidth;
    const bool known = s_.InlinePictureSize(picture.id, &frameWidth, &height);
    const int width = known && frameWidth >= kMinPictureWidth ? frameWidth : kMinPictureWidth;
    // An eighth of the width is left free after the picture: 32 wide advances 36, and an unknown
    // picture advances 16 + 2 = 18.
    const int advance = width + width / 8;
    const int top = y_ + (lineHeight_ - height) / 2;
    if (drawing_ && known) s_.DrawInlinePicture(picture.id, picture.frame, x_, top);
    if (!lineHasContent_) {
        // A picture that starts a line hangs: the lines below start after it.
        indent_ = advance;
        pictureBottom_ = std::max(pictureBottom_, top + height);
    } else {
        lineHeight_ = std::max(lineHeight_, width);
    }
    x_ += advance;
    lineHasContent_ = true;
}

bool Layout::Paragraph() {
    lineHeight_ = std::max(lineHeight_, FullHeight(metrics_)) + kParagraphExtra;
    // Cleared before EndLine, which derives the new line's start from it. The font is reset only
    // afterwards, because EndLine still needs the old metrics for an open link.
    indent_ = 0;
    const bool goOn = EndLine(false);
    metrics_ = s_.SelectFont(kPlainFont);
    s_.SetTextColor(req_.textColor);
    lineHeight_ = FullHeight(metrics_);
    return goOn;
}

void Layout::PlaceAmpersand() {
    // The ampersand marks the next character as a shortcut; it takes no room.
    if (drawing_ && s_.CueState()) s_.DrawText(x_, y_, L"_", 1);
    ++pos_;
}

void Layout::PlaceBlank() {
    const TextSize size = s_.MeasureText(L" ", 1);
    if (drawing_) s_.DrawText(x_, y_, L" ", 1);
    x_ += size.cx;
    ++pos_;
    lineHasContent_ = true;
}

// Collects characters up to a stop character or the right edge, shortens the run if it overflows,
// then draws it and steps past it.
void Layout::PlaceRun() {
    const std::size_t start = pos_;
    const bool ampersandEnds = !Has(kNoPrefix);
    int count = 0;
    int lastBlank = 0;
    // Widths are estimated from the widest character and measured only near
    // the right edge; knownCount characters have the exact width knownWidth.
    int knownCount = 0;
    int knownWidth = 0;
    bool overflow = false;
    while (start + count < length_) {
        const wchar_t ch = text_[start + count];
        // The first character is always accepted: Run found it to be ordinary text, such as a
        // less-than sign that starts no tag, and refusing it would stall the walk.
        if (count > 0 && (ch == L'\n' || ch == L'\r' || ch == L'<' || (ch == L'&' && ampersandEnds))) break;
        ++count;
        if (ch == L' ') lastBlank = count;
        const long long estimate = knownWidth + static_cast<long long>(count - knownCount) * metrics_.maxCharWidth;
        // Example: right edge 100, pen at 0, widest character 10, real widths 5. The text is
        // measured at 10, 15, 18, 19 and 20 characters instead of after each one.
        if (x_ + estimate >= rect_.right) {
            knownWidth = s_.MeasureText(text_ + start, count).cx;
            knownCount = count;
            if (x_ + knownWidth >= rect_.right) {
                overflow = true;
                break;
            }
        }
    }

    bool atEdge = false;
    if (overflow) {
        // lastBlank counts the blank itself. With word breaking alone, a run that passes the edge
        // loses that blank again in the knownWidth test below, and EndLine skips it on the next
        // line. A run without a blank is split inside the word.
        if (Has(kWordBreak) && lastBlank > 0) {
            count = lastBlank;
            atEdge = true;
        }
        if (Has(kEndEllipsis) && count > 2) {
            count -= 2;
            atEdge = true;
        }
        // knownWidth is still that of the uncut run; one that ends exactly on the edge loses
        // nothing here.
        if (x_ + knownWidth > rect_.right) {
            --count;
            atEdge = true;
        }
        // Every line takes at least one character, however narrow.
        if (count <= 0 && !lineHasContent_) count = 1;
        if (count < 0) count = 0;
    }

    const int runX = x_;
    TextSize size;
    int drawY = y_;
    if (count > 0) {
        size = s_.MeasureText(text_ + start, count);
        if (Has(kVCenter)) drawY = y_ + (lineHeight_ - size.cy) / 2;
        if (drawing_) s_.DrawText(runX, drawY, text_ + start, count);
        if (req_.bounds) req_.bounds->bottom = drawY + size.cy + kBoundsExtra;
        lineHasContent_ = true;
    }
    if (drawing_ && atEdge && Has(kEndEllipsis)) s_.DrawText(rect_.right - kEllipsisInset, drawY, L"...", 3);
    // StoreLink has not yet counted this link, so linkIndex_ is its own index.
    if (drawing_ && count > 0 && inLink_ && linkIndex_ == hovered_) {
        s_.DrawUnderline(runX, runX + size.cx, drawY + size.cy - 1);
    }
    // Putting the pen on the edge makes Run end the line before it takes more text.
    x_ = atEdge ? rect_.right : x_ + size.cx;
    pos_ = start + count;
}

void Layout::Finish() {
    if (capacity_ > 0) {
        // Zeroed entries contain no point, so a stale rectangle cannot count as hovered in the
        // next call.
        for (int i = linkIndex_; i < capacity_; ++i) req_.links[i] = Rect{};
    }
    if (req_.linkCount) *req_.linkCount = req_.links ? linkIndex_ : 0;
    if (!drawing_) {
        rect_.bottom = std::max(y_ + lineHeight_, pictureBottom_);
        if (rect_.right >= kMeasureWidth) rect_.right = x_ + (stoppedEarly_ ? kUndrawnExtra : 0);
    }
}

}  // namespace

void LayOut(Surface& surface, Rect& rect, const Request& request) {
    Layout(surface, rect, request).Run();
}

}  // namespace markup
