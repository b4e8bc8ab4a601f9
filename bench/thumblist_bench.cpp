// Benchmark of the thumbnail list: a full champion grid (170 entries, 10 columns,
// cells 72 x 91 in the main window's 789 x 500 list) painted whole, and one scroll
// step, each against a baseline that only draws the same visible pictures with GDI+
// onto the same window in the same run. Figures are ratios of medians, so the
// machine's speed cancels out.
//
//   thumblist_bench.exe [--iterations N] [--show SECONDS]
//
// --show keeps the window open afterwards with a scrolled, hovered and selected
// grid, for a screenshot.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bench_pictures.h"
#include "platform/app_directory.h"
#include "thumblist/list_thum.h"
#include "thumblist/scroll_kit.h"
#include "thumblist/strip_bitmap.h"

namespace {

constexpr int kEntries = 170;
constexpr int kColumns = 10;
constexpr int kCellWidth = 72;
constexpr int kCellHeight = 91;
constexpr int kGapX = 5;
constexpr int kGapY = 9;
constexpr COLORREF kBackground = RGB(19, 24, 37);
constexpr RECT kListRect{6, 94, 795, 594};
constexpr int kStartPos = 300;  // scroll steps go between rows 3 and 4 of the grid

void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Returns seconds since an arbitrary start, so only differences between two calls mean anything.
// The counter's frequency is fixed while the system runs, which is why one read on the first call
// is enough.
double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / frequency.QuadPart;
}

// Median over rounds of the mean time of one operation, in milliseconds.
double MedianMs(std::vector<double> perRound) {
    // The vector came by value, so sorting leaves the caller's samples in round order. With 7
    // rounds the median is index 3; an even count would give the upper of the two middle values,
    // and an empty vector has no valid index.
    std::sort(perRound.begin(), perRound.end());
    return perRound[perRound.size() / 2] * 1000.0;
}

// Returns the mean seconds per call. GdiFlush runs before the clock is read again, so GDI calls
// still waiting in the thread's batch are charged to this measurement and not to the next one. The
// division relies on iterations being at least 1, which ParseOptions ensures.
double TimeOnce(int iterations, const std::function<void(int)>& operation) {
    const double start = Now();
    for (int i = 0; i < iterations; ++i) operation(i);
    ::GdiFlush();
    return (Now() - start) / iterations;
}

LRESULT CALLBACK FrameProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

HWND CreateFrame() {
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = &FrameProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // The window class keeps using this brush to erase backgrounds, so it has to outlive the
    // window; static storage gives it that.
    static platform::ScopedBrush background(::CreateSolidBrush(kBackground));
    wc.hbrBackground = background.Get();
    wc.lpszClassName = L"ThumbListBenchFrame";
    ::RegisterClassExW(&wc);
    return ::CreateWindowExW(0, wc.lpszClassName, L"thumbnail list benchmark", WS_POPUP | WS_VISIBLE, 40, 40, 800, 600,
                             nullptr, nullptr, wc.hInstance, nullptr);
}

struct Options {
    int iterations = 50;
    int rounds = 7;
    int showSeconds = 0;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    // Arguments are read as name and value pairs: an unknown pair is skipped, and a last name
    // without a value is ignored. A value that is not a number reads as 0, which becomes 1
    // iteration or no showcase.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--iterations") == 0) options.iterations = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--show") == 0) options.showSeconds = std::max(0, std::atoi(argv[i + 1]));
    }
    return options;
}

// Draws the frame-0 pictures of entries [first, end) where the list would, as
// scrolled to `pos`: the work the list cannot avoid.
void DrawBaseline(HWND listWnd, const std::vector<std::unique_ptr<Gdiplus::Bitmap>>& strips, int first, int end,
                  int pos) {
    platform::ScopedGetDc dc(listWnd);
    Gdiplus::Graphics g(dc.Get());
    for (int i = first; i < end; ++i) {
        // Entry 47 is in column 7 of row 4, so left is 7 * 77 = 539 and top is 4 * 100 - pos,
        // which is 100 when scrolled to 300. These sums have to match the spacing and cell size
        // given to the list, or the two sides draw different work.
        const int left = (i % kColumns) * (kCellWidth + kGapX);
        const int top = (i / kColumns) * (kCellHeight + kGapY) - pos;
        g.DrawImage(strips[i].get(), Gdiplus::Rect(left, top, kCellWidth, kCellHeight), 0, 0, kCellWidth, kCellHeight,
                    Gdiplus::UnitPixel);
    }
}

void Showcase(CListThum& list, const std::vector<std::unique_ptr<Gdiplus::Bitmap>>& strips, int seconds) {
    // Every state on screen: a disabled entry, a selected one and a hot one.
    std::vector<ThumbItem> items(strips.size());
    for (size_t i = 0; i < strips.size(); ++i) {
        // Clones go to the list, so the caller's strips stay intact.
        items[i].picture.reset(strips[i]->Clone());
        items[i].tag = i + 1;
    }
    items[47].state = kThumbDisabled;
    list.SetItems(items);
    const HWND wnd = list.GetHwnd();
    ::SendMessageW(wnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, kStartPos + 40), 0);
    const int pitchX = kCellWidth + kGapX;
    const int pitchY = kCellHeight + kGapY;
    // Gives client coordinates 20 pixels inside a cell, packed as a mouse message carries them.
    // The scroll position is read back from the list instead of assumed: at 340, entry 44 gives x
    // = 4 * 77 + 20 = 328 and y = 420 - 340 = 80.
    const auto cellPoint = [&](int index) {
        return MAKELPARAM((index % kColumns) * pitchX + 20,
                          (index / kColumns) * pitchY + 20 - list.GetScrollPosition());
    };
    ::SendMessageW(wnd, WM_LBUTTONUP, 0, cellPoint(44));
    // Held in a POINT because SetCursorPos needs screen coordinates, so the cell's client position
    // is converted first.
    POINT hot{(52 % kColumns) * pitchX + 30, (52 / kColumns) * pitchY + 30 - list.GetScrollPosition()};
    ::ClientToScreen(wnd, &hot);
    ::SetCursorPos(hot.x, hot.y);
    const DWORD until = ::GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    std::printf("showing the grid for %d s\n", seconds);
    std::fflush(stdout);
    // Messages must keep flowing here, or the window would neither repaint nor react to the
    // pointer just placed on it.
    while (::GetTickCount() < until) {
        Pump();
        ::Sleep(20);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;
    // The inner block makes the bitmaps and the list die before GdiplusShutdown, since GDI+
    // objects must not be released after it. The exit code lives outside the block to survive it:
    // 1 means GDI+ did not start, 2 that scroll steps drew an unexpected number of pictures.
    int exitCode = 0;
    {
        // Mapped as data only, so pictures can be read without running any code of the module.
        platform::ScopedModule resources(::LoadLibraryExW((platform::GetAppDirectory() + L"Resources.dll").c_str(),
                                                          nullptr, LOAD_LIBRARY_AS_DATAFILE));
        std::unique_ptr<Gdiplus::Bitmap> skin = bench::LoadPng(resources.Get(), 112);
        std::unique_ptr<Gdiplus::Bitmap> base = bench::LoadPng(resources.Get(), 191);
        // Noted before the fallback fills the null pointer, because the report names the skin's
        // source.
        const bool fromResources = skin != nullptr;
        if (!skin) skin = bench::MakeFallbackSkin();
        std::vector<std::unique_ptr<Gdiplus::Bitmap>> strips;
        for (int i = 0; i < kEntries; ++i) strips.push_back(bench::MakeChampionStrip(base.get(), i));

        const HWND frame = CreateFrame();
        CListThum list;
        list.SetScrollSkin(skin.get(), 17, 18);
        list.SetBkColor(kBackground);
        list.SetHoverFocus(true);
        list.Create(kListRect, frame, 0, scrollkit::kNotifySelf);
        list.SetColumnCount(kColumns);
        list.SetItemSpace(kGapX, kGapY);
        list.SetItemRect(0, 0, kCellWidth, kCellHeight);
        // The list holds the strips as the program's grids do: in DIB sections.
        std::vector<ThumbItem> entries(static_cast<size_t>(kEntries));
        for (int i = 0; i < kEntries; ++i) {
            entries[static_cast<size_t>(i)].picture = thumbstrip::StripFrom(*strips[static_cast<size_t>(i)]);
            entries[static_cast<size_t>(i)].tag = static_cast<UINT_PTR>(i + 1);
        }
        list.SetItems(std::move(entries));
        // The pointer stays away, so every entry shows its normal frame.
        ::SetCursorPos(0, 0);
        ::UpdateWindow(frame);
        // Handles messages left over from creation now, so that they do not fall into the first
        // timed round.
        Pump();

        const HWND wnd = list.GetHwnd();
        RECT client{};
        ::GetClientRect(wnd, &client);
        const int pitch = kCellHeight + kGapY;
        const int fullFirst = 0;
        // Rounds up so that a partly visible row counts: a client height of 500 gives (500 + 99) /
        // 100 = 5 rows, or 50 pictures, capped at the number of entries.
        const int fullEnd = std::min(kEntries, static_cast<int>((client.bottom + pitch - 1) / pitch) * kColumns);
        // A step down from kStartPos uncovers row (kStartPos + client) / pitch; the
        // step back up uncovers row kStartPos / pitch.
        const int downRow = static_cast<int>((kStartPos + client.bottom) / pitch);
        // With a client height of 500, downRow is 800 / 100 = 8 and upRow is 3: position 300 shows
        // rows 3 to 7, position 400 rows 4 to 8.
        const int upRow = kStartPos / pitch;

        std::vector<double> fullList, fullBase, stepList, stepBase;
        unsigned long long stepEntries = 0;
        int steps = 0;
        // List and baseline are timed in the same round, so a slow spell of the machine tends to
        // hit both. Each scroll to a start position is painted before its timing begins.
        for (int round = 0; round < options.rounds; ++round) {
            ::SendMessageW(wnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
            ::UpdateWindow(wnd);
            // UpdateWindow delivers the paint message at once, so the painting happens inside the
            // timed call instead of waiting in the queue.
            fullList.push_back(TimeOnce(options.iterations, [&](int) {
                ::InvalidateRect(wnd, nullptr, FALSE);
                ::UpdateWindow(wnd);
            }));
            fullBase.push_back(
                TimeOnce(options.iterations, [&](int) { DrawBaseline(wnd, strips, fullFirst, fullEnd, 0); }));

            ::SendMessageW(wnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, kStartPos), 0);
            ::UpdateWindow(wnd);
            // Read after the repaint at kStartPos, so the difference taken below holds only what
            // the steps painted.
            const unsigned long long before = list.PaintedEntryCount();
            // Even steps go down and odd ones up, so the position swings between two values and
            // never drifts towards an end of the grid.
            stepList.push_back(TimeOnce(options.iterations, [&](int i) {
                ::SendMessageW(wnd, WM_VSCROLL, i % 2 == 0 ? SB_LINEDOWN : SB_LINEUP, 0);
                ::UpdateWindow(wnd);
            }));
            stepEntries += list.PaintedEntryCount() - before;
            steps += options.iterations;
            // Follows the same alternation: row 8 at position 400 lands at top 400, row 3 at
            // position 300 at top 0, exactly the strip each step uncovers.
            stepBase.push_back(TimeOnce(options.iterations, [&](int i) {
                const int row = i % 2 == 0 ? downRow : upRow;
                const int pos = i % 2 == 0 ? kStartPos + pitch : kStartPos;
                DrawBaseline(wnd, strips, row * kColumns, std::min(kEntries, (row + 1) * kColumns), pos);
            }));
            Pump();
        }

        const double fl = MedianMs(fullList), fb = MedianMs(fullBase);
        const double sl = MedianMs(stepList), sb = MedianMs(stepBase);
        std::printf("thumbnail list benchmark: %d entries, %d columns, cells %d x %d, client %ld x %ld, skin %s\n",
                    kEntries, kColumns, kCellWidth, kCellHeight, client.right, client.bottom,
                    fromResources ? "picture 112 of Resources.dll" : "drawn in code");
        std::printf("median of %d rounds x %d iterations\n", options.rounds, options.iterations);
        std::printf("full grid paint  (%2d pictures): list %7.3f ms, baseline %7.3f ms, ratio %.2f\n",
                    fullEnd - fullFirst, fl, fb, fl / fb);
        std::printf("one scroll step  (%2llu pictures): list %7.3f ms, baseline %7.3f ms, ratio %.2f\n",
                    steps ? stepEntries / steps : 0ULL, sl, sb, sl / sb);
        std::fflush(stdout);
        // Each step should paint one row: 7 rounds of 50 steps make 350 steps and 3500 pictures.
        // Any other total means the list and its baseline did different work, so the ratio cannot
        // be trusted.
        if (stepEntries != static_cast<unsigned long long>(steps) * kColumns) {
            std::printf("unexpected: a scroll step drew %llu pictures on average\n", stepEntries / steps);
            exitCode = 2;
        }

        // Comes after all measuring because it replaces the list's items and moves the pointer.
        if (options.showSeconds > 0) Showcase(list, strips, options.showSeconds);
        ::DestroyWindow(frame);
    }
    Gdiplus::GdiplusShutdown(token);
    return exitCode;
}
