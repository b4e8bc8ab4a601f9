#include "host_record.h"

#include <cstring>

#include "app/host_link.h"

namespace hostsim {

using app::SharedRecordLayout;

HostRecord::HostRecord() {
    mutex_.Reset(::CreateMutexW(nullptr, FALSE, app::kSharedRecordMutexName));
    mapping_.Reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(SharedRecordLayout::kSize), app::kSharedRecordName));
    if (mapping_) view_.Reset(::MapViewOfFile(mapping_.Get(), FILE_MAP_ALL_ACCESS, 0, 0, SharedRecordLayout::kSize));
}

static void WriteSlot(void* view, size_t offset, HWND wnd) {
    const uint32_t value = HandleToULong(wnd);
    std::memcpy(static_cast<unsigned char*>(view) + offset, &value, sizeof value);
}

static HWND ReadSlot(const void* view, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(view) + offset, sizeof value);
    return static_cast<HWND>(ULongToHandle(value));
}

void HostRecord::SetHostWindow(HWND wnd) {
    if (IsOpen()) WriteSlot(view_.Get(), SharedRecordLayout::kHostWindowOffset, wnd);
}

void HostRecord::SetOwnWindowSlot(HWND wnd) {
    if (IsOpen()) WriteSlot(view_.Get(), SharedRecordLayout::kOwnWindowOffset, wnd);
}

HWND HostRecord::HostWindow() const {
    return IsOpen() ? ReadSlot(view_.Get(), SharedRecordLayout::kHostWindowOffset) : nullptr;
}

HWND HostRecord::ToolWindow() const {
    return IsOpen() ? ReadSlot(view_.Get(), SharedRecordLayout::kOwnWindowOffset) : nullptr;
}

void HostRecord::SetHostDirectory(const std::wstring& directory) {
    if (!IsOpen()) return;
    unsigned char* field = Bytes() + SharedRecordLayout::kHostDirectoryOffset;
    std::memset(field, 0, SharedRecordLayout::kHostDirectoryUnits * 2);
    const size_t units = std::min(directory.size(), SharedRecordLayout::kHostDirectoryUnits);
    for (size_t i = 0; i < units; ++i) {
        const uint16_t unit = static_cast<uint16_t>(directory[i]);
        std::memcpy(field + i * 2, &unit, 2);
    }
}

std::wstring HostRecord::Directory() const {
    if (!IsOpen()) return {};
    const unsigned char* field =
        static_cast<const unsigned char*>(view_.Get()) + SharedRecordLayout::kHostDirectoryOffset;
    std::wstring text;
    for (size_t i = 0; i < SharedRecordLayout::kHostDirectoryUnits; ++i) {
        uint16_t unit;
        std::memcpy(&unit, field + i * 2, 2);
        if (!unit) break;
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

void WriteLocalInfo(const std::wstring& hostDirectory, const std::wstring& gamePath, const std::wstring& champion) {
    std::wstring file = hostDirectory;
    if (!file.empty() && file.back() != L'\\') file.push_back(L'\\');
    file += L"LocalInfo.ini";
    ::WritePrivateProfileStringW(L"Run", L"GamePath", gamePath.c_str(), file.c_str());
    ::WritePrivateProfileStringW(L"SELECT_STAT", L"CHAMPION", champion.c_str(), file.c_str());
}

static LRESULT CALLBACK HostWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(wnd, msg, wParam, lParam);
}

HWND CreateHostWindow(HINSTANCE instance) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostWindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"OmbrixHostSim";
    ::RegisterClassW(&wc);
    return ::CreateWindowExW(0, wc.lpszClassName, L"Ombrix Host (substitute)", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                             900, 680, nullptr, nullptr, instance, nullptr);
}

platform::ScopedHandle StartProcess(const std::wstring& exePath, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW si{sizeof(si)};
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return {};
    ::CloseHandle(pi.hThread);
    return platform::ScopedHandle(pi.hProcess);
}

}  // namespace hostsim
