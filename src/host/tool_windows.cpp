/*
 * Describes the popups a window owns by walking the top-level windows and keeping those with the
 * right owner. OwnedWindows passes a Search through EnumWindows to CollectOwned, which fills it;
 * the overlay search and the readiness test both work on a fresh list.
 */
#include "host/tool_windows.h"

namespace host {
namespace {

std::wstring WindowText(HWND window) {
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return text;
}

std::wstring ClassName(HWND window) {
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, 256);
    return name;
}

struct Search {
    HWND owner;
    std::vector<OwnedWindow> found;
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM context) {
    Search& search = *reinterpret_cast<Search*>(context);
    // TRUE means go on; FALSE would end the walk and lose owned windows further down.
    if (::GetWindow(window, GW_OWNER) != search.owner) return TRUE;
    OwnedWindow owned;
    owned.window = window;
    owned.className = ClassName(window);
    owned.text = WindowText(window);
    ::GetWindowRect(window, &owned.rect);
    owned.visible = ::IsWindowVisible(window) != FALSE;
    search.found.push_back(owned);
    return TRUE;
}

}  // namespace

std::vector<OwnedWindow> OwnedWindows(HWND tool) {
    Search search{tool, {}};
    // GetWindow gives null for a window without owner, so a null tool would match all unowned
    // windows.
    if (tool) ::EnumWindows(CollectOwned, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindLoadingOverlay(HWND tool) {
    for (const OwnedWindow& owned : OwnedWindows(tool)) {
        if (owned.text == L"mask") return owned.window;
    }
    return nullptr;
}

bool IsToolReady(HWND tool) {
    return tool && ::IsWindow(tool) && ::IsWindowVisible(tool) && !FindLoadingOverlay(tool);
}

}  // namespace host
