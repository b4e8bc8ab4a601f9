// Shared pieces of the picture worker tests: GDI+ for the test's lifetime, a hidden
// window that records the workers' ready messages, a message pump with a hang
// guard, and pixel helpers.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"
#include "mainwindow/picture_workers/picture_workers.h"
#include "uiframework/gdiplus_include.h"

namespace worker_test {

class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR token_ = 0;
};

// One ready message as the window saw it.
struct Report {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Whether another thread was waiting in SendMessage for the answer.
    bool sent;
    // The reporting worker's done event and thread at that moment.
    bool doneSignalled;
    bool threadRunning;
    // Records with their strip at that moment (-1: not counted).
    int itemStrips = -1;
    int championStrips = -1;
};

// A hidden top-level window that records WM_ITEMS_READY and WM_HEROES_READY, and
// counts WM_STRIPS_ARRIVED (answering each as the main window does).
class ReadyReceiver {
public:
    ReadyReceiver();
    ~ReadyReceiver();
    ReadyReceiver(const ReadyReceiver&) = delete;
    ReadyReceiver& operator=(const ReadyReceiver&) = delete;

    HWND Window() const { return window_; }
    // The workers whose handles the reports look at.
    void Watch(mainwindow::PictureWorkers* workers) { workers_ = workers; }
    // Counts the strips of both tables at each report.
    void CountStrips(const struct WorkerRun* run) { run_ = run; }
    int ArrivalNotices() const { return arrivals_; }
    void Destroy();
    const std::vector<Report>& Reports() const { return reports_; }
    int CountOf(UINT message) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_ = nullptr;
    mainwindow::PictureWorkers* workers_ = nullptr;
    const struct WorkerRun* run_ = nullptr;
    std::vector<Report> reports_;
    int arrivals_ = 0;
};

// One start of the workers: the window's two tables, the window they report to
// and the workers, declared last so that they end first.
struct WorkerRun {
    catalogue::ItemTable items;
    catalogue::ChampionTable champions;
    ReadyReceiver receiver;
    mainwindow::PictureWorkers workers{items, champions};
    bool itemStarted = false;
    bool championStarted = false;

    bool BothReported() const;
    // The records' strips as they are now; null when missing or not yet made.
    Gdiplus::Bitmap* ItemStrip(int id) const;
    Gdiplus::Bitmap* ChampionStrip(const std::wstring& key) const;
    // How many records have their strip.
    int ItemsWithStrip() const;
    int ChampionsWithStrip() const;
};

// Dispatches this thread's messages until `done` holds; false if it still does not
// after `limitMs` (a guard against a hang, not a measure of speed).
bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 120000);
// Dispatches whatever is queued right now.
void PumpPending();

struct Rgb {
    int r, g, b;
};
Rgb PixelAt(Gdiplus::Bitmap& bitmap, int x, int y);
int Distance(Rgb a, Rgb b);
// The pixel of the area (x, y, width, height) farthest from `background`: the most
// fully covered pixel of any text drawn there.
Rgb MostDistinctPixel(Gdiplus::Bitmap& bitmap, int x, int y, int width, int height, Rgb background);

// A width × width PNG file of one colour.
bool WriteSolidPng(const std::wstring& path, int width, Rgb colour);

FILETIME LastWriteTime(const std::wstring& path);

}  // namespace worker_test
