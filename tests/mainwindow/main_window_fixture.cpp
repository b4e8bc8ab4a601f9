/*
 * Supplies the main window tests with known data, simulated mouse input and a message loop. One
 * champion table feeds both the files written under a test root and the answers expected from the
 * filters, so the two cannot drift apart. The input helpers pump messages after each event, which
 * lets windows of the test's own thread react before the next step. Loops started here swallow a
 * quit message and keep it in one shared flag until it is cleared.
 */
#include "main_window_fixture.h"

#include <cstdlib>

#include "catalogue/build_plan.h"
#include "plans/plan_store.h"
#include "test_support/temp_dir.h"
#include "uiframework/framework_resources.h"
#include "uiframework/gdiplus_include.h"

namespace mainwindow_test {
namespace {

bool g_quitSeen = false;

// With a length of -1 the count includes the closing NUL, so "Annie" reports 6 and the string gets
// 5 bytes. A failed conversion reports 0 and gives an empty string.
std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

// Needs GDI+ to be started already. If no PNG encoder is found, the class id stays zero, the save
// fails and the result is false.
bool WriteSolidPng(const std::wstring& path, int size, Rgb colour) {
    Gdiplus::Bitmap bitmap(size, size, PixelFormat32bppARGB);
    {
        // The inner scope destroys the graphics object before the bitmap is saved, so no drawing
        // is still pending on it.
        Gdiplus::Graphics graphics(&bitmap);
        Gdiplus::SolidBrush brush(
            Gdiplus::Color(255, static_cast<BYTE>(colour.r), static_cast<BYTE>(colour.g), static_cast<BYTE>(colour.b)));
        graphics.FillRectangle(&brush, 0, 0, size, size);
    }
    CLSID png{};
    UINT count = 0, bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    // A byte buffer rather than an array of ImageCodecInfo: the reported size also covers the
    // strings that the entries point to, so it is larger than count entries. The buffer must
    // outlive the loop that reads them.
    std::vector<BYTE> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, bytes, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(encoders[i].MimeType) == L"image/png") png = encoders[i].Clsid;
    }
    return bitmap.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

void MakeFolders(const std::wstring& path) {
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1)) {
        ::CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    }
}

}  // namespace

// The sum of the three channel differences, from 0 for equal colours to 765 between black and
// white.
int Distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

const std::vector<TestChampion>& TestChampions() {
    // Karthus has neither portrait nor plan, which gives the tests one champion for the
    // missing-file case.
    static const std::vector<TestChampion> champions = {
        {L"Ahri", L"0348", L"九尾妖狐(阿狸)", {220, 60, 60}, true, false},
        {L"Annie", L"03", L"Annie", {60, 200, 60}, true, true},
        {L"Garen", L"0127", L"德玛西亚之力(盖伦)", {60, 60, 220}, true, false},
        {L"Karthus", L"0368", L"死亡颂唱者(卡尔萨斯)", {0, 0, 0}, false, false},
        {L"MonkeyKing", L"0147", L"齐天大圣(孙悟空)", {220, 200, 40}, true, false},
        {L"Zed", L"047", L"影流之主(劫)", {200, 60, 200}, true, true},
    };
    return champions;
}

const TestChampion& ChampionByKey(const std::wstring& key) {
    for (const TestChampion& champion : TestChampions()) {
        if (key == champion.key) return champion;
    }
    // An unknown key is a mistake in the test itself, so it ends the program rather than returning
    // a made-up champion.
    std::abort();
}

// A champion must carry all the codes, not just one of them. Codes 0 and 3 leave Ahri, Annie and
// Karthus; empty codes let everyone through. The keys keep the table's order.
std::vector<std::wstring> KeysWithCodes(const std::wstring& codes, bool onlyWithPlans) {
    std::vector<std::wstring> keys;
    for (const TestChampion& champion : TestChampions()) {
        bool passes = !onlyWithPlans || champion.hasPlan;
        for (wchar_t code : codes) passes = passes && std::wstring(champion.type).find(code) != std::wstring::npos;
        if (passes) keys.push_back(champion.key);
    }
    return keys;
}

std::wstring HostFolder(const std::wstring& root) {
    return root + L"host\\";
}

std::wstring GameFolder(const std::wstring& root) {
    return root + L"game\\";
}

bool WriteChampionFixture(const std::wstring& root) {
    const std::wstring host = HostFolder(root);
    const std::wstring portraits = GameFolder(root) + L"Air\\assets\\images\\champions\\";
    MakeFolders(host + L"Config\\");
    MakeFolders(portraits);

    std::wstring xml = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<heroes>\n";
    for (const TestChampion& champion : TestChampions()) {
        xml += L"  <champion Key=\"" + std::wstring(champion.key) + L"\" Type=\"" + champion.type + L"\" Name=\"" +
               champion.name + L"\"/>\n";
    }
    xml += L"</heroes>\n";
    // Converted to UTF-8 to match the encoding declared in the first line of the XML, since
    // several names are Chinese.
    test_support::WriteFileBytes(host + L"hero.xml", Utf8(xml));

    const plans::PlanStore store(host);
    bool written = true;
    for (const TestChampion& champion : TestChampions()) {
        if (champion.hasPortrait) {
            // The write stands before "&& written" so that it still runs after an earlier failure,
            // and that failure is still reported. SavePlan below follows the same pattern.
            written = WriteSolidPng(portraits + champion.key + L"_Square_0.png", 120, champion.portrait) && written;
        }
        if (champion.hasPlan) {
            catalogue::BuildPlan plan;
            plan.name = L"Plan";
            plan.savedLines[0][0] = 1001;
            written = store.SavePlan(plan, champion.key, 0) == plans::PlanWriteStatus::Written && written;
        }
    }
    return written;
}

// Portraits stand ten to a row, 77 apart across and 100 down, from (6, 94). Index 13 is column 3
// of row 1: 6 + 231 + 36 = 273 and 94 + 100 + 36 = 230.
POINT PortraitCentre(int index) {
    const int column = index % 10;
    const int row = index / 10;
    return POINT{6 + column * 77 + 36, 94 + row * 100 + 36};
}

POINT TypeFilterPoint(int filterIndex) {
    // The first two filters have lefts of their own and the rest follow in steps of 60: index 6
    // gives 125 + 60 * 4 = 365. This has to agree with the rectangles of the control table.
    const int left = filterIndex == 0 ? 10 : (filterIndex == 1 ? 65 : 125 + 60 * (filterIndex - 2));
    return POINT{left + 8, 78};
}

void PointerTo(POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen, whatever its
    // resolution, so pixels are scaled. On a screen 1920 wide, x = 960 becomes 960 * 65535 / 1919
    // = 32784.
    input.mi.dx = static_cast<LONG>(screen.x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = static_cast<LONG>(screen.y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof(input));
    Pump(60);
}

void LeftButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &input, sizeof(input));
    Pump(60);
}

void ClickAt(POINT screen) {
    // The button events carry no position of their own, so the pointer has to be moved first.
    PointerTo(screen);
    LeftButton(true);
    LeftButton(false);
}

POINT ClientToScreenPoint(HWND wnd, POINT client) {
    ::ClientToScreen(wnd, &client);
    return client;
}

Rgb ScreenPixel(POINT screen) {
    HDC screenDc = ::GetDC(nullptr);
    // A point that cannot be read gives CLR_INVALID, whose three channels all come out as 255, so
    // it looks like white.
    const COLORREF colour = ::GetPixel(screenDc, screen.x, screen.y);
    ::ReleaseDC(nullptr, screenDc);
    return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

Rgb PictureCentre(HMODULE module, UINT pngId) {
    std::unique_ptr<Gdiplus::Bitmap> picture;
    // The failure colour lies at least 3000 from any real one by Distance, so a picture that did
    // not load cannot pass as a match.
    if (!LoadPngPicture(picture, pngId, module) || !picture) return Rgb{-1000, -1000, -1000};
    Gdiplus::Color colour;
    picture->GetPixel(static_cast<INT>(picture->GetWidth() / 2), static_cast<INT>(picture->GetHeight() / 2), &colour);
    return Rgb{colour.GetR(), colour.GetG(), colour.GetB()};
}

// Empties the message queue before each test of the condition, and tests it before the timeout, so
// it is checked at least once even with a timeout of 0.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The quit is only noted and the loop goes on, so a window that posts it while
                // closing does not cut the wait short.
                g_quitSeen = true;
                continue;
            }
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (condition()) return true;
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to 0
        // during the wait.
        if (::GetTickCount() - start > timeoutMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void Pump(DWORD ms) {
    const DWORD start = ::GetTickCount();
    // The condition itself ends the wait after ms; the extra second keeps the timeout from coming
    // first.
    PumpUntil([&] { return ::GetTickCount() - start >= ms; }, ms + 1000);
}

bool QuitSeen() {
    return g_quitSeen;
}

void ForgetQuit() {
    g_quitSeen = false;
}

}  // namespace mainwindow_test
