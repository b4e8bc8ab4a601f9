// What the main window tests share: a small champion set with one solid portrait
// colour per champion (one left without a portrait), laid out as a host folder,
// a game folder and a plan file; where each champion's cell sits in the grid;
// real pointer input; screen pixels; and a message pump that notices the quit
// message.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace mainwindow_test {

struct Rgb {
    int r, g, b;
};
int Distance(Rgb a, Rgb b);

struct TestChampion {
    const wchar_t* key;
    const wchar_t* type;
    const wchar_t* name;
    Rgb portrait;
    bool hasPortrait;
    bool hasPlan;
};

// In the table's (lower-cased key) order, which is also the grid's order.
const std::vector<TestChampion>& TestChampions();
const TestChampion& ChampionByKey(const std::wstring& key);
// Keys of the test champions whose Type contains every code, in grid order.
std::vector<std::wstring> KeysWithCodes(const std::wstring& codes, bool onlyWithPlans = false);

// Lays out, under root (ending with a backslash): the host folder with hero.xml
// and Config\ItemConfigS3.ini (one plan for each champion marked hasPlan), and
// the game folder with the portraits. Returns false when something could not be written.
bool WriteChampionFixture(const std::wstring& root);
std::wstring HostFolder(const std::wstring& root);
std::wstring GameFolder(const std::wstring& root);

// The grid cell of the index-th listed champion: the centre of its portrait, in
// the main window's client coordinates.
POINT PortraitCentre(int index);
// The middle of a champion type check box (0 = "all").
POINT TypeFilterPoint(int filterIndex);
inline constexpr POINT kAllChampionsTabPoint{60, 45};
inline constexpr POINT kWithPlansTabPoint{190, 45};
inline constexpr POINT kCloseButtonPoint{774, 11};
inline constexpr POINT kPortraitLabelCentre{429, 85};
// The champion grid's background, where no cell is.
inline constexpr Rgb kGridBackground{19, 24, 37};

// Real input through the system, at screen coordinates.
void PointerTo(POINT screen);
void LeftButton(bool down);
void ClickAt(POINT screen);
POINT ClientToScreenPoint(HWND wnd, POINT client);

Rgb ScreenPixel(POINT screen);
// The centre pixel of a PNG picture of the module.
Rgb PictureCentre(HMODULE module, UINT pngId);

// Handles this thread's messages until condition holds; false after timeoutMs.
// A quit message is noted (QuitSeen) instead of ending anything.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 20000);
void Pump(DWORD ms);
bool QuitSeen();
void ForgetQuit();

}  // namespace mainwindow_test
