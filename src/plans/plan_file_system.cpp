#include "plans/plan_file_system.h"

#include <algorithm>
#include <vector>

#include "platform/scoped_win.h"

namespace plans {
namespace {

DWORD ErrorOr(DWORD fallback) {
    const DWORD error = ::GetLastError();
    return error != 0 ? error : fallback;
}

// Readers let others read and write, as the profile functions do; writers let others read.
platform::ScopedHandle Open(const std::wstring& path, DWORD access, DWORD disposition) {
    const DWORD share = access == GENERIC_READ ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    HANDLE handle = ::CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return platform::ScopedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Attributes a replaced file keeps. A read-only file is not replaced at all, as
// Windows itself refuses to rename onto one.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Gives the target the source's security descriptor: owner and group when the system
// lets us (another user's ownership needs a privilege), the access list always.
DWORD CopySecurity(const std::wstring& source, const std::wstring& target) {
    const SECURITY_INFORMATION all =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    ::GetFileSecurityW(source.c_str(), all, nullptr, 0, &size);
    if (size == 0) return ErrorOr(ERROR_ACCESS_DENIED);
    std::vector<BYTE> descriptor(size);
    if (!::GetFileSecurityW(source.c_str(), all, descriptor.data(), size, &size)) return ErrorOr(ERROR_ACCESS_DENIED);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor.data(), &control, &revision);
    // An access list that inherits nothing from the folder must stay so on the new file.
    const SECURITY_INFORMATION inheritance =
        (control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION;
    if (::SetFileSecurityW(target.c_str(), all | inheritance, descriptor.data())) return 0;
    if (::SetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION | inheritance, descriptor.data())) return 0;
    return ErrorOr(ERROR_ACCESS_DENIED);
}

// "\\?\C:\x" and "\\?\UNC\server\x" as the ordinary paths the profile functions take.
std::wstring WithoutLongPrefix(std::wstring path) {
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + path.substr(8);
    if (path.rfind(L"\\\\?\\", 0) == 0) return path.substr(4);
    return path;
}

std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
}

class SystemFileSystem final : public PlanFileSystem {
public:
    DWORD ReadWhole(const std::wstring& path, std::string& bytes) override {
        bytes.clear();
        platform::ScopedHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
        if (!file) return ErrorOr(ERROR_READ_FAULT);
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(file.Get(), &size)) return ErrorOr(ERROR_READ_FAULT);
        // A plan file is a few hundred kilobytes at most; anything far larger is not one.
        if (size.QuadPart > (64 << 20)) return ERROR_FILE_TOO_LARGE;
        bytes.resize(static_cast<size_t>(size.QuadPart));
        size_t done = 0;
        while (done < bytes.size()) {
            DWORD got = 0;
            if (!::ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr))
                return ErrorOr(ERROR_READ_FAULT);
            if (got == 0) return ERROR_HANDLE_EOF;  // shorter than its size says
            done += got;
        }
        return 0;
    }

    DWORD CreateWith(const std::wstring& path, std::string_view bytes) override {
        platform::ScopedHandle file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
        if (!file) return ErrorOr(ERROR_WRITE_FAULT);
        while (!bytes.empty()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
            if (!::WriteFile(file.Get(), bytes.data(), chunk, &written, nullptr) || written == 0)
                return ErrorOr(ERROR_WRITE_FAULT);
            bytes.remove_prefix(written);
        }
        return ::FlushFileBuffers(file.Get()) ? 0 : ErrorOr(ERROR_WRITE_FAULT);
    }

    DWORD WriteProfileValue(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                            const std::wstring& value) override {
        ::SetLastError(0);
        const BOOL written = ::WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path.c_str());
        const DWORD error = ::GetLastError();
        if (!written) return error != 0 ? error : ERROR_WRITE_FAULT;
        return IsDiskFullError(error) ? error : 0;
    }

    DWORD FlushProfile(const std::wstring& path) override {
        // Its result says nothing (Windows answers FALSE after every flush); only the
        // disk-full error it may leave does.
        ::SetLastError(0);
        ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, path.c_str());
        const DWORD error = ::GetLastError();
        return IsDiskFullError(error) ? error : 0;
    }

    DWORD Replace(const std::wstring& from, const std::wstring& to) override {
        {
            // The profile functions do not force their writes to disk; the new file must
            // be there before it takes the old one's name.
            platform::ScopedHandle file = Open(from, GENERIC_WRITE, OPEN_EXISTING);
            if (!file || !::FlushFileBuffers(file.Get())) return ErrorOr(ERROR_WRITE_FAULT);
        }
        // A rename gives the name the new file's own attributes and security; the old
        // file's are copied onto it first. Failing to keep them fails the change: a
        // hidden or protected plan file is not to come out visible or open to all.
        const DWORD attributes = ::GetFileAttributesW(to.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
            if (const DWORD error = CopySecurity(to, from)) return error;
            const DWORD kept = attributes & kKeptAttributes;
            if (!::SetFileAttributesW(from.c_str(), kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL))
                return ErrorOr(ERROR_WRITE_FAULT);
        }
        if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ErrorOr(ERROR_WRITE_FAULT);
        return 0;
    }

    std::wstring FinalPath(const std::wstring& path) override {
        const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        HANDLE handle =
            ::CreateFileW(path.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return path;
        const platform::ScopedHandle file(handle);
        std::wstring final(MAX_PATH, L'\0');
        DWORD length = ::GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()), 0);
        if (length >= final.size()) {
            final.resize(length);
            length = ::GetFinalPathNameByHandleW(file.Get(), final.data(), static_cast<DWORD>(final.size()), 0);
        }
        if (length == 0 || length >= final.size()) return path;
        final.resize(length);
        return WithoutLongPrefix(final);
    }

    void Remove(const std::wstring& path) override { ::DeleteFileW(path.c_str()); }

    ULONGLONG FreeBytes(const std::wstring& path) override {
        ULARGE_INTEGER free{};
        if (!::GetDiskFreeSpaceExW(FolderOf(path).c_str(), &free, nullptr, nullptr)) return ~0ULL;
        return free.QuadPart;
    }

    UINT AnsiCodePage() override { return ::GetACP(); }
};

}  // namespace

PlanFileSystem& SystemPlanFileSystem() {
    static SystemFileSystem system;
    return system;
}

}  // namespace plans
