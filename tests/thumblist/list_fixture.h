// Shared set-up for the thumbnail list tests: GDI+ start-up, pictures made in code
// whose colours say which entry and frame is showing, a parent window recording
// every WM_THUMB_* message (and whether it was posted or sent), and real input.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "thumblist/list_thum.h"

namespace thumbtest {

// Colour of frame `frame` of the strip of entry `index`.
COLORREF FrameColour(int index, int frame);
// Colour of skin cell (column, row) of the scroll-bar skin; row 3 has distinct
// top and bottom 2-pixel ends (kThumbTop/BottomEnd colours).
COLORREF SkinColour(int column, int row);
COLORREF ThumbTopEndColour(int column);
COLORREF ThumbBottomEndColour(int column);
constexpr COLORREF kOverlayColours[4] = {RGB(250, 0, 0), RGB(0, 250, 0), RGB(0, 0, 250), RGB(250, 250, 0)};
constexpr COLORREF kBackground = RGB(19, 24, 37);

// Strip of four frames of frameWidth x height, frame k filled with FrameColour(index, k).
std::unique_ptr<Gdiplus::Bitmap> MakeStrip(int index, int frameWidth, int height);
// 3 x 6 skin grid of cells barWidth x arrowLength. The left half of the normal
// track cell is fully transparent, so the list's background must show there.
std::unique_ptr<Gdiplus::Bitmap> MakeSkin(int barWidth, int arrowLength);
// Four frames of width x height filled with kOverlayColours.
std::unique_ptr<Gdiplus::Bitmap> MakeOverlay(int width, int height);

struct Note {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    bool posted;
};
// Lets failures list the messages that did arrive.
void PrintTo(const Note& note, std::ostream* os);

struct GridShape {
    int cellWidth = 40;
    int cellHeight = 30;
    int gapX = 5;
    int gapY = 10;
    int columns = 4;
    int clientWidth = 200;   // the list window is this plus the bar width
    int clientHeight = 130;  // 3.25 rows of the default pitch
};

// Tag given to entry i by the fixture's fills (never 0, which means "no entry").
inline UINT_PTR TagOf(int index) {
    return 1000 + index;
}

class ListFixture : public ::testing::Test {
protected:
    static constexpr int kBarWidth = 17;
    static constexpr int kArrowLength = 18;
    static constexpr POINT kParentOrigin{60, 50};
    static constexpr POINT kListOrigin{12, 8};

    void SetUp() override;
    void TearDown() override;

    // Creates the parent and the list as the owner would: skin and colour, hover
    // focus, Create, then the grid settings.
    void MakeList(const GridShape& shape = GridShape{}, bool withSkin = true);
    void Fill(int count);

    // Processes every pending message (posted notifications arrive here).
    void Pump();
    // Pumps until `done` holds or `timeoutMs` passed; answers `done`.
    template <typename Done>
    bool PumpUntil(Done done, DWORD timeoutMs = 2000) {
        const DWORD start = ::GetTickCount();
        while (!done()) {
            if (::GetTickCount() - start > timeoutMs) return false;
            Pump();
        }
        return true;
    }
    // Messages straight into the list's window procedure, client coordinates.
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendAt(UINT msg, POINT client, WPARAM keys = 0);
    // Client point at (dx, dy) inside entry `index`'s cell, as currently scrolled.
    POINT PointIn(int index, int dx = 3, int dy = 3) const;
    // A point in the gap right of entry `index`'s cell, as currently scrolled.
    POINT Gap(int index = 0) const;

    // Real input through the system's queue.
    void RealMoveTo(POINT screen);
    void RealButton(DWORD flags);
    void RealWheel(int delta);
    void RealKey(WORD vk);
    POINT ClientToScreenPt(POINT client) const;

    // Colour on screen at a client point of the list / a window point (bar).
    COLORREF ClientPixel(POINT client) const;
    COLORREF WindowPixel(POINT window) const;

    std::vector<Note> Notes(UINT msg) const;
    // Forgets what arrived so far, queued notifications included.
    void ClearNotes() {
        Pump();
        notes.clear();
    }
    std::vector<Note> notes;  // every WM_THUMB_* message the parent got, in order

    HWND parent = nullptr;  // the program's host window, shared by all tests
    std::unique_ptr<CListThum> list;
    GridShape grid;

private:
    static bool ParentHook(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static ListFixture* current_;
    static const MSG* dispatching_;
};

}  // namespace thumbtest
