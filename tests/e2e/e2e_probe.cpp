// The end-to-end journeys' eyes inside Wine: answers one command per line on stdin
// with one line of JSON on stdout, about the tool as any other program sees it
// through the window manager (no hooks into the tool, no log of its own).
//   state    the tool's main window (from the shared record), whether it is ready,
//            the foreground window, its two thumbnail grids and its owned popups
//            (whether each holds native buttons: the system's message box does,
//            the program's skinned one, of the same dialog class, draws its own),
//            and its native edit boxes with their control ids and texts
//   cover    puts a window of this program over the tool and in the foreground
//   uncover  removes that window again
//   close    posts the system's close command to the tool
//   launcher the launcher's hidden window, its process's visible windows and any
//            open menu
//   launcher-close    asks the launcher to close, as the uninstaller does
//   texts    the text of every window of every program (top-level and children)
//   shown    every visible top-level window of every program: class, text, place
//   exit
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "host/tool_windows.h"
#include "host_record.h"
#include "platform/clipboard_text.h"

namespace {

constexpr UINT kCommand = WM_APP + 1;
constexpr wchar_t kGridClass[] = L"RecItemThumbList";

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string Quoted(const std::wstring& text) {
    std::string out = "\"";
    for (const char c : Utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Rect(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Handle(HWND window) {
    return std::to_string(HandleToULong(window));
}

std::string State() {
    hostsim::HostRecord record;
    HWND tool = record.ToolWindow();
    if (tool && !::IsWindow(tool)) tool = nullptr;
    std::string out = "{\"tool\":" + Handle(tool) + ",\"foreground\":" + Handle(::GetForegroundWindow());
    out += ",\"visible\":" + Bool(tool && ::IsWindowVisible(tool));
    out += ",\"iconic\":" + Bool(tool && ::IsIconic(tool));
    out += ",\"ready\":" + Bool(host::IsToolReady(tool));
    const HWND overlay = host::FindLoadingOverlay(tool);
    out += ",\"overlay\":" + Bool(overlay != nullptr);
    // Gone from the screen: what the player sees as ready, before Wine (with no
    // window manager) destroys the hidden overlay two seconds later.
    out += ",\"overlay_shown\":" + Bool(overlay && ::IsWindowVisible(overlay));
    // Which of the tool's windows holds the mouse capture and the keyboard focus.
    GUITHREADINFO thread{sizeof(thread)};
    if (tool && ::GetGUIThreadInfo(::GetWindowThreadProcessId(tool, nullptr), &thread)) {
        out += ",\"capture\":" + Handle(thread.hwndCapture) + ",\"focus\":" + Handle(thread.hwndFocus);
    }
    POINT origin{0, 0};
    if (tool) ::ClientToScreen(tool, &origin);
    out += ",\"origin\":[" + std::to_string(origin.x) + "," + std::to_string(origin.y) + "]";
    out += ",\"grids\":[";
    bool first = true;
    for (HWND grid = tool ? ::FindWindowExW(tool, nullptr, kGridClass, nullptr) : nullptr; grid;
         grid = ::FindWindowExW(tool, grid, kGridClass, nullptr)) {
        RECT rect{};
        ::GetWindowRect(grid, &rect);
        ::MapWindowPoints(nullptr, tool, reinterpret_cast<POINT*>(&rect), 2);
        out += std::string(first ? "" : ",") + "{\"rect\":" + Rect(rect) +
               ",\"visible\":" + Bool(::IsWindowVisible(grid)) + "}";
        first = false;
    }
    out += "],\"edits\":[";
    first = true;
    for (HWND edit = tool ? ::FindWindowExW(tool, nullptr, L"Edit", nullptr) : nullptr; edit;
         edit = ::FindWindowExW(tool, edit, L"Edit", nullptr)) {
        wchar_t text[256] = {};
        ::SendMessageW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
        out += std::string(first ? "" : ",") + "{\"handle\":" + Handle(edit) +
               ",\"id\":" + std::to_string(::GetDlgCtrlID(edit)) + ",\"text\":" + Quoted(text) +
               ",\"visible\":" + Bool(::IsWindowVisible(edit)) + "}";
        first = false;
    }
    out += "],\"popups\":[";
    first = true;
    for (const host::OwnedWindow& owned : host::OwnedWindows(tool)) {
        out += std::string(first ? "" : ",") + "{\"handle\":" + Handle(owned.window) +
               ",\"class\":" + Quoted(owned.className) + ",\"text\":" + Quoted(owned.text) +
               ",\"rect\":" + Rect(owned.rect) + ",\"visible\":" + Bool(owned.visible) +
               ",\"native_buttons\":" + Bool(::FindWindowExW(owned.window, nullptr, L"Button", nullptr) != nullptr) +
               "}";
        first = false;
    }
    return out + "]}";
}

HWND cover = nullptr;

std::string Cover() {
    hostsim::HostRecord record;
    RECT rect{100, 100, 900, 700};
    if (HWND tool = record.ToolWindow()) ::GetWindowRect(tool, &rect);
    if (!cover) {
        cover = ::CreateWindowExW(0, L"STATIC", L"e2e cover", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, rect.left - 20,
                                  rect.top - 20, rect.right - rect.left + 40, rect.bottom - rect.top + 40, nullptr,
                                  nullptr, ::GetModuleHandleW(nullptr), nullptr);
    }
    ::SetForegroundWindow(cover);
    ::UpdateWindow(cover);
    return "{\"cover\":" + Handle(cover) + ",\"foreground\":" + Handle(::GetForegroundWindow()) + "}";
}

// The system's close command to the tool, as its system menu or Alt+F4 would give
// it; unlike the pointer, it reaches the window while the hidden overlay is still
// there.
std::string CloseTool() {
    hostsim::HostRecord record;
    HWND tool = record.ToolWindow();
    const bool posted = tool && ::PostMessageW(tool, WM_SYSCOMMAND, SC_CLOSE, 0);
    return "{\"posted\":" + Bool(posted) + "}";
}

std::string Uncover() {
    if (cover) ::DestroyWindow(cover);
    cover = nullptr;
    return "{}";
}

// The clipboard as a player's other programs see it: set from a UTF-8 file (the
// command line is too short for a build), read back as text.
std::string SetClipboardFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    const bool set = file.good() || file.eof() ? platform::SetClipboardText(nullptr, text) : false;
    return std::string("{\"set\":") + Bool(set) + "}";
}

std::string ClipboardText() {
    const std::optional<std::wstring> text = platform::GetClipboardText(nullptr, 1 << 20);
    return "{\"text\":" + (text ? Quoted(*text) : std::string("null")) + "}";
}

constexpr wchar_t kLauncherClass[] = L"RecItemLauncher";

struct ProcessWindows {
    DWORD processId;
    std::string json;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<ProcessWindows*>(context);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    wchar_t className[256] = {};
    ::GetClassNameW(window, className, 256);
    const bool menu = std::wstring(className) == L"#32768";
    if (!::IsWindowVisible(window) || (processId != search.processId && !menu)) return TRUE;
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    search.json += std::string(search.json.empty() ? "" : ",") + "{\"handle\":" + Handle(window) +
                   ",\"class\":" + Quoted(className) + ",\"text\":" + Quoted(text) + ",\"rect\":" + Rect(rect) +
                   ",\"menu\":" + Bool(menu) + "}";
    return TRUE;
}

BOOL CALLBACK CollectShown(HWND window, LPARAM context) {
    auto& json = *reinterpret_cast<std::string*>(context);
    if (!::IsWindowVisible(window)) return TRUE;
    wchar_t className[256] = {};
    ::GetClassNameW(window, className, 256);
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    RECT rect{};
    ::GetWindowRect(window, &rect);
    json += std::string(json.empty() ? "" : ",") + "{\"handle\":" + Handle(window) + ",\"class\":" + Quoted(className) +
            ",\"text\":" + Quoted(text) + ",\"rect\":" + Rect(rect) + "}";
    return TRUE;
}

std::string Shown() {
    std::string json;
    ::EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&json));
    return "{\"windows\":[" + json + "]}";
}

std::string Launcher() {
    HWND launcher = ::FindWindowW(kLauncherClass, nullptr);
    ProcessWindows search{0, {}};
    if (launcher) ::GetWindowThreadProcessId(launcher, &search.processId);
    ::EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return "{\"launcher\":" + Handle(launcher) + ",\"pid\":" + std::to_string(search.processId) +
           ",\"visible\":" + Bool(launcher && ::IsWindowVisible(launcher)) + ",\"windows\":[" + search.json + "]}";
}

std::string LauncherClose() {
    HWND launcher = ::FindWindowW(kLauncherClass, nullptr);
    const bool posted = launcher && ::PostMessageW(launcher, WM_CLOSE, 0, 0);
    return "{\"posted\":" + Bool(posted) + "}";
}

BOOL CALLBACK CollectText(HWND window, LPARAM context) {
    auto& texts = *reinterpret_cast<std::string*>(context);
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500, &length);
    if (text[0]) texts += std::string(texts.empty() ? "" : ",") + Quoted(text);
    return TRUE;
}

BOOL CALLBACK CollectTopLevelTexts(HWND window, LPARAM context) {
    CollectText(window, context);
    ::EnumChildWindows(window, CollectText, context);
    return TRUE;
}

std::string AllTexts() {
    std::string texts;
    ::EnumWindows(CollectTopLevelTexts, reinterpret_cast<LPARAM>(&texts));
    return "{\"texts\":[" + texts + "]}";
}

LRESULT CALLBACK CommandProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kCommand) return ::DefWindowProcW(window, message, wParam, lParam);
    const std::string& command = *reinterpret_cast<const std::string*>(lParam);
    std::string answer;
    if (command == "state")
        answer = State();
    else if (command == "cover")
        answer = Cover();
    else if (command == "uncover")
        answer = Uncover();
    else if (command.rfind("clipboard-set ", 0) == 0)
        answer = SetClipboardFromFile(command.substr(14));
    else if (command == "clipboard")
        answer = ClipboardText();
    else if (command == "close")
        answer = CloseTool();
    else if (command == "launcher")
        answer = Launcher();
    else if (command == "launcher-close")
        answer = LauncherClose();
    else if (command == "texts")
        answer = AllTexts();
    else if (command == "shown")
        answer = Shown();
    else
        answer = "{\"error\":\"unknown command\"}";
    std::printf("%s\n", answer.c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = CommandProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"RecItemE2eProbe";
    ::RegisterClassW(&windowClass);
    HWND commands = ::CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      windowClass.hInstance, nullptr);
    const DWORD mainThread = ::GetCurrentThreadId();
    // Reading stdin blocks, so it has a thread of its own; the commands run on the
    // main thread, which keeps the cover window's messages flowing.
    std::thread reader([commands, mainThread] {
        char line[256];
        while (std::fgets(line, sizeof line, stdin)) {
            std::string command(line);
            while (!command.empty() && (command.back() == '\n' || command.back() == '\r')) command.pop_back();
            if (command == "exit") break;
            ::SendMessageW(commands, kCommand, 0, reinterpret_cast<LPARAM>(&command));
        }
        ::PostThreadMessageW(mainThread, WM_QUIT, 0, 0);
    });
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
    reader.join();
    Uncover();
    return 0;
}
