/*
 * Runs the picture workers' tests from the window side: a receiver window takes the workers'
 * messages, and its procedure records the state of the worker and of the tables at the moment each
 * ready message arrives. Tests then pump messages until a condition holds and read the reports,
 * strips and pixels. The procedure runs only while the thread that made the window handles
 * messages, so a test that waits without pumping gets no reports. Watch and CountStrips have to be
 * called before the messages arrive, or the reports keep their default values.
 */
#include "worker_test_support.h"

#include <algorithm>
#include <cstdlib>

#include "catalogue/champion_key.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "mainwindow/picture_workers/png_encoder.h"
#include "mainwindow/picture_workers/ready_messages.h"

namespace worker_test {

GdiplusSession::GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    // A token of 0 marks a failed start, and the destructor then skips the shutdown.
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

GdiplusSession::~GdiplusSession() {
    if (token_) Gdiplus::GdiplusShutdown(token_);
}

namespace {
constexpr wchar_t kReceiverClass[] = L"PictureWorkerTestReceiver";
}

ReadyReceiver::ReadyReceiver() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kReceiverClass;
    ::RegisterClassW(&windowClass);  // a second registration fails harmlessly
    // Messages sent during creation reach Procedure before the user data is set; it finds a null
    // self there and leaves them to DefWindowProcW.
    window_ = ::CreateWindowExW(0, kReceiverClass, L"receiver", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ReadyReceiver::~ReadyReceiver() {
    Destroy();
}

// Can be called early by a test and again by the destructor: the handle is cleared, so the second
// call does nothing.
void ReadyReceiver::Destroy() {
    if (window_) ::DestroyWindow(window_);
    window_ = nullptr;
}

int ReadyReceiver::CountOf(UINT message) const {
    return static_cast<int>(
        std::count_if(reports_.begin(), reports_.end(), [message](const Report& r) { return r.message == message; }));
}

LRESULT CALLBACK ReadyReceiver::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ReadyReceiver*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == mainwindow::WM_STRIPS_ARRIVED) {
        ++self->arrivals_;
        // The notice is acknowledged on every arrival, but only when workers are being watched;
        // the count goes up either way.
        if (self->workers_) self->workers_->TakeArrivalNotice();
        return 0;
    }
    const bool items = message == mainwindow::WM_ITEMS_READY;
    if (self && (items || message == mainwindow::WM_HEROES_READY)) {
        // The snapshot is taken before the procedure returns. A worker that used SendMessage is
        // still blocked here, so its thread must show as running.
        Report report{message, wParam, lParam, ::InSendMessage() != FALSE, false, false};
        if (const mainwindow::PictureWorkers* workers = self->workers_) {
            HANDLE done = items ? workers->ItemDoneEvent() : workers->ChampionDoneEvent();
            HANDLE thread = items ? workers->ItemWorkerThread() : workers->ChampionWorkerThread();
            report.doneSignalled = done && ::WaitForSingleObject(done, 0) == WAIT_OBJECT_0;
            // A zero timeout only polls: WAIT_TIMEOUT means the thread has not ended yet.
            report.threadRunning = thread && ::WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
        }
        if (self->run_) {
            report.itemStrips = self->run_->ItemsWithStrip();
            report.championStrips = self->run_->ChampionsWithStrip();
        }
        self->reports_.push_back(report);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// Counts above zero are enough, so a repeated report does not fail here; CountOf gives the exact
// number.
bool WorkerRun::BothReported() const {
    return receiver.CountOf(mainwindow::WM_ITEMS_READY) > 0 && receiver.CountOf(mainwindow::WM_HEROES_READY) > 0;
}

Gdiplus::Bitmap* WorkerRun::ItemStrip(int id) const {
    // Looks the id up without inserting, so asking for an unknown item leaves the table as it was.
    // The returned pointer carries no ownership.
    auto found = items.find(id);
    return found == items.end() ? nullptr : mainwindow::ReadPicture(found->second->picture).get();
}

Gdiplus::Bitmap* WorkerRun::ChampionStrip(const std::wstring& key) const {
    catalogue::ChampionInfo* champion = catalogue::FindChampion(champions, key);
    return champion ? mainwindow::ReadPicture(champion->picture).get() : nullptr;
}

int WorkerRun::ItemsWithStrip() const {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& entry) {
        return mainwindow::ReadPicture(entry.second->picture) != nullptr;
    }));
}

int WorkerRun::ChampionsWithStrip() const {
    return static_cast<int>(std::count_if(champions.begin(), champions.end(), [](const auto& entry) {
        return mainwindow::ReadPicture(entry.second->picture) != nullptr;
    }));
}

void PumpPending() {
    MSG message;
    // The null window filter takes messages for every window of this thread. PeekMessageW also
    // delivers messages sent from other threads, which releases a worker waiting in SendMessage.
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// The condition is tested after pumping and before the clock, so even a limit of 0 gets one full
// round. The wait lasts at most 20 ms, because a condition such as a thread's end may come true
// without any message.
bool PumpUntil(const std::function<bool()>& done, DWORD limitMs) {
    const ULONGLONG start = ::GetTickCount64();
    for (;;) {
        PumpPending();
        if (done()) return true;
        if (::GetTickCount64() - start > limitMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Alpha is dropped, so pixels that differ only in transparency compare as equal.
Rgb PixelAt(Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color colour;
    bitmap.GetPixel(x, y, &colour);
    return {colour.GetR(), colour.GetG(), colour.GetB()};
}

int Distance(Rgb a, Rgb b) {
    // The largest difference of one channel, not the sum: (10, 20, 30) against (13, 12, 30) gives
    // max(3, 8, 0) = 8.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// An empty or uniformly background-coloured area returns the background itself. Among equally
// distant pixels the first in row order wins, since only a greater distance replaces it.
Rgb MostDistinctPixel(Gdiplus::Bitmap& bitmap, int x, int y, int width, int height, Rgb background) {
    Rgb best = background;
    int bestDistance = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const Rgb pixel = PixelAt(bitmap, column, row);
            const int distance = Distance(pixel, background);
            if (distance > bestDistance) {
                bestDistance = distance;
                best = pixel;
            }
        }
    }
    return best;
}

bool WriteSolidPng(const std::wstring& path, int width, Rgb colour) {
    Gdiplus::Bitmap bitmap(width, width, PixelFormat32bppARGB);
    {
        // The inner scope ends the Graphics before the bitmap is encoded, so no drawing is still
        // pending on it.
        Gdiplus::Graphics graphics(&bitmap);
        Gdiplus::SolidBrush brush(Gdiplus::Color(255, colour.r, colour.g, colour.b));
        graphics.FillRectangle(&brush, 0, 0, width, width);
    }
    return mainwindow::SaveAsPng(bitmap, path);
}

FILETIME LastWriteTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    // The structure starts zeroed, so a file that cannot be queried yields a zero time.
    return data.ftLastWriteTime;
}

}  // namespace worker_test
