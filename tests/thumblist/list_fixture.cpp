/*
 * Builds colour-coded bitmaps and runs the list inside the shared host window, so that tests can
 * tell from a pixel's colour what was drawn. MakeList installs ParentHook and creates the list,
 * Fill adds entries, and the send and real-input helpers then drive it. What the list reports to
 * its parent comes back through ParentHook into notes. The hook is a plain function, so it reaches
 * the running test through the static current_, and it tells posted from sent messages by
 * dispatching_, which Pump sets around each dispatch.
 */
#include "list_fixture.h"

#include "host_window.h"
#include "thumblist/scroll_kit.h"

namespace thumbtest {

namespace {

// The list draws with GDI+: start it once for the whole test program.
class GdiplusEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};
::testing::Environment* const gdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// COLORREF holds red in its lowest byte while GDI+ packs colours as ARGB, so the channels are
// passed one by one.
Gdiplus::Color Argb(COLORREF c, BYTE alpha = 255) {
    return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

void FillBox(Gdiplus::Bitmap& bitmap, int x, int y, int w, int h, Gdiplus::Color colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) bitmap.SetPixel(col, row, colour);
}

}  // namespace

ListFixture* ListFixture::current_ = nullptr;
const MSG* ListFixture::dispatching_ = nullptr;

void PrintTo(const Note& note, std::ostream* os) {
    *os << "{msg " << note.msg << ", wParam " << note.wParam << ", lParam " << note.lParam
        << (note.posted ? ", posted}" : ", sent}");
}

// Red names the frame and green the entry: entry 5, frame 2 is RGB(150, 35, 115). Since 7 and 256
// share no factor, green repeats only after 256 entries.
COLORREF FrameColour(int index, int frame) {
    return RGB(30 + frame * 60, (index * 7) % 256, 90 + (index % 20) * 5);
}
COLORREF SkinColour(int column, int row) {
    return RGB(40 + column * 70, 20 + row * 35, 160);
}
COLORREF ThumbTopEndColour(int column) {
    return RGB(40 + column * 70, 240, 10);
}
COLORREF ThumbBottomEndColour(int column) {
    return RGB(40 + column * 70, 250, 60);
}

std::unique_ptr<Gdiplus::Bitmap> MakeStrip(int index, int frameWidth, int height) {
    auto strip = std::make_unique<Gdiplus::Bitmap>(4 * frameWidth, height, PixelFormat32bppARGB);
    for (int frame = 0; frame < 4; ++frame)
        FillBox(*strip, frame * frameWidth, 0, frameWidth, height, Argb(FrameColour(index, frame)));
    return strip;
}

std::unique_ptr<Gdiplus::Bitmap> MakeSkin(int w, int l) {
    auto skin = std::make_unique<Gdiplus::Bitmap>(3 * w, 6 * l, PixelFormat32bppARGB);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 6; ++row) FillBox(*skin, column * w, row * l, w, l, Argb(SkinColour(column, row)));
        FillBox(*skin, column * w, 3 * l, w, 2, Argb(ThumbTopEndColour(column)));
        FillBox(*skin, column * w, 4 * l - 2, w, 2, Argb(ThumbBottomEndColour(column)));
    }
    // SetPixel replaces a pixel instead of blending, so alpha 0 really clears what the loop
    // filled.
    FillBox(*skin, 0, 2 * l, w / 2, l, Gdiplus::Color(0, 255, 255, 255));
    return skin;
}

std::unique_ptr<Gdiplus::Bitmap> MakeOverlay(int width, int height) {
    auto overlay = std::make_unique<Gdiplus::Bitmap>(4 * width, height, PixelFormat32bppARGB);
    for (int frame = 0; frame < 4; ++frame)
        FillBox(*overlay, frame * width, 0, width, height, Argb(kOverlayColours[frame]));
    return overlay;
}

void ListFixture::SetUp() {
    current_ = this;
    // Keep the real pointer off the test windows until a test moves it there.
    ::SetCursorPos(1, 1);
}

void ListFixture::TearDown() {
    // The list goes first, then the pump drains what it still had queued for the host while the
    // hook and current_ are valid. The host outlives the test, so leftovers would otherwise reach
    // the next one.
    list.reset();
    Pump();
    SetHostHook(nullptr);
    current_ = nullptr;
}

void ListFixture::MakeList(const GridShape& shape, bool withSkin) {
    grid = shape;
    const int width = shape.clientWidth + kBarWidth;
    // The margin is added on both sides: the default shape gives 200 + 17 + 2 * 12 = 241 by 130 +
    // 2 * 8 = 146.
    parent = HostWindow(kParentOrigin, width + 2 * kListOrigin.x, shape.clientHeight + 2 * kListOrigin.y);
    SetHostHook(&ListFixture::ParentHook);
    ASSERT_NE(parent, nullptr);

    list = std::make_unique<CListThum>();
    std::unique_ptr<Gdiplus::Bitmap> skin = MakeSkin(kBarWidth, kArrowLength);
    list->SetScrollSkin(withSkin ? skin.get() : nullptr, kBarWidth, kArrowLength);
    list->SetBkColor(kBackground);
    list->SetHoverFocus(true);
    const RECT rect{kListOrigin.x, kListOrigin.y, kListOrigin.x + width, kListOrigin.y + shape.clientHeight};
    // A failing ASSERT leaves only MakeList, not the calling test.
    ASSERT_TRUE(list->Create(rect, parent, 0, scrollkit::kNotifySelf));
    list->SetColumnCount(shape.columns);
    list->SetItemSpace(shape.gapX, shape.gapY);
    list->SetItemRect(0, 0, shape.cellWidth, shape.cellHeight);
    Pump();
}

void ListFixture::Fill(int count) {
    list->DeleteAllItems();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Gdiplus::Bitmap> strip = MakeStrip(i, grid.cellWidth, grid.cellHeight);
        ASSERT_TRUE(list->AddItem(L"", TagOf(i), strip.get(), nullptr, L"", L"", L""));
    }
    ::UpdateWindow(list->GetHwnd());
    Pump();
    // Notifications caused by filling are dropped, so a test starts with an empty record.
    notes.clear();
}

void ListFixture::Pump() {
    // Input from SendInput reaches the queue with a delay and handlers may post more, so an empty
    // queue is checked again after a short sleep.
    for (int round = 0; round < 3; ++round) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            // Points to the local msg, so it must be null again once the dispatch returns.
            dispatching_ = &msg;
            ::DispatchMessageW(&msg);
            dispatching_ = nullptr;
        }
        ::Sleep(5);
    }
}

LRESULT ListFixture::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(list->GetHwnd(), msg, wParam, lParam);
}

LRESULT ListFixture::SendAt(UINT msg, POINT client, WPARAM keys) {
    return Send(msg, keys, MAKELPARAM(client.x, client.y));
}

// Cells are kept in content coordinates, hence the subtraction: entry 5 of the default grid has
// its cell at (45, 40), so scrolled by 40 the default offsets give (48, 3). The entry must exist.
POINT ListFixture::PointIn(int index, int dx, int dy) const {
    const RECT& cell = list->GetItem(index)->cell;
    return POINT{cell.left + dx, cell.top + dy - list->GetScrollPosition()};
}

POINT ListFixture::Gap(int index) const {
    const RECT& cell = list->GetItem(index)->cell;
    // With a gap of 5, entry 0 ends at 40 and the point is at x = 42.
    return POINT{cell.right + grid.gapX / 2, cell.top + 3 - list->GetScrollPosition()};
}

POINT ListFixture::ClientToScreenPt(POINT client) const {
    ::ClientToScreen(list->GetHwnd(), &client);
    return client;
}

void ListFixture::RealMoveTo(POINT screen) {
    SendMouseMove(screen);
    Pump();
}

void ListFixture::RealButton(DWORD flags) {
    SendMouse(flags);
    Pump();
}

void ListFixture::RealWheel(int delta) {
    SendMouse(MOUSEEVENTF_WHEEL, delta);
    Pump();
}

void ListFixture::RealKey(WORD vk) {
    SendKey(vk);
    Pump();
}

COLORREF ListFixture::ClientPixel(POINT client) const {
    platform::ScopedGetDc dc(list->GetHwnd());
    return ::GetPixel(dc.Get(), client.x, client.y);
}

COLORREF ListFixture::WindowPixel(POINT window) const {
    const HWND wnd = list->GetHwnd();
    // The scroll bar lies outside the client area, so this needs the DC of the whole window, with
    // its origin at the window's corner.
    const HDC dc = ::GetWindowDC(wnd);
    const COLORREF colour = ::GetPixel(dc, window.x, window.y);
    ::ReleaseDC(wnd, dc);
    return colour;
}

std::vector<Note> ListFixture::Notes(UINT msg) const {
    std::vector<Note> found;
    for (const Note& note : notes)
        if (note.msg == msg) found.push_back(note);
    return found;
}

bool ListFixture::ParentHook(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Answering false passes the message on to the default window procedure.
    if (msg < WM_THUMB_CLICK || msg > WM_THUMB_MENU || !current_) return false;
    // A posted message is the one the pump is dispatching right now.
    const bool posted = dispatching_ && dispatching_->hwnd == wnd && dispatching_->message == msg &&
                        dispatching_->wParam == wParam && dispatching_->lParam == lParam;
    current_->notes.push_back(Note{msg, wParam, lParam, posted});
    return true;
}

}  // namespace thumbtest
