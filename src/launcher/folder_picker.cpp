/*
 * Lets the player choose a folder in the system's dialog until it leads to a game folder or the
 * player gives up. PickFolder shows the dialog once and returns a plain path; ChooseGameFolder
 * checks that path with GameFolderFromChoice and offers another try. COM is started and ended
 * within each PickFolder call.
 */
#include "launcher/folder_picker.h"

#include <shobjidl.h>

#include "launcher/launcher_strings.h"
#include "platform/resource_string.h"

namespace launcher {
namespace {

// Holds one COM reference and releases it at the end of the scope.
template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (pointer_) pointer_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    // For an empty holder only: a pointer already held would be overwritten without being
    // released.
    T** Out() { return &pointer_; }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    T* pointer_ = nullptr;
};

// COM only while the picker is open: the launcher needs it for nothing else, and an
// idle launcher keeps nothing of it.
class ComApartment {
public:
    ComApartment()
        : initialised_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment() {
        // Each successful CoInitializeEx, including one that found COM already initialised on this
        // thread, needs its own CoUninitialize; a failed one must have none.
        if (initialised_) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

}  // namespace

std::optional<std::wstring> PickFolder(HWND owner, const std::wstring& title) {
    // Declared first so that it is destroyed last: the dialog and the item must be released before
    // COM is closed.
    const ComApartment apartment;
    ComRef<IFileOpenDialog> dialog;
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(dialog.Out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Added to the dialog's default options. Only file system folders can be chosen, because
    // GetDisplayName below has to give a real path.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(title.c_str());
    // Cancelling also comes back as a failure code, so the caller sees a cancel and an error
    // alike.
    if (FAILED(dialog->Show(owner))) return std::nullopt;
    ComRef<IShellItem> item;
    if (FAILED(dialog->GetResult(item.Out())) || !item) return std::nullopt;
    PWSTR path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    // Copied before the shell's buffer is freed, which is the caller's duty.
    std::wstring folder = path;
    ::CoTaskMemFree(path);
    return folder;
}

std::optional<std::wstring> ChooseGameFolder(HWND owner, HINSTANCE strings, const GameSearchEnvironment& environment) {
    const std::wstring title = platform::LoadResourceStringFrom(strings, IDS_PICKER_TITLE);
    for (;;) {
        const std::optional<std::wstring> chosen = PickFolder(owner, title);
        if (!chosen) return std::nullopt;
        // The result is the folder derived from the choice, which need not be the chosen path
        // itself.
        if (auto game = GameFolderFromChoice(*chosen, environment)) return game;
        const int answer = ::MessageBoxW(owner, platform::LoadResourceStringFrom(strings, IDS_WRONG_FOLDER).c_str(),
                                         platform::LoadResourceStringFrom(strings, IDS_MESSAGE_CAPTION).c_str(),
                                         MB_RETRYCANCEL | MB_ICONWARNING);
        if (answer != IDRETRY) return std::nullopt;
    }
}

}  // namespace launcher
