#include "plans/plan_file.h"

namespace plans {
namespace {

constexpr DWORD kValueBufferUnits = 256;
constexpr char kUtf16LeMark[] = "\xFF\xFE";
// A copy that does not hold what was written, on a volume with less room than this
// left, was cut short for want of space (the profile functions report success for
// such writes).
constexpr ULONGLONG kNearlyFullBytes = 64 * 1024;

std::wstring WidenAnsi(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int units = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (units <= 0) return {};
    std::wstring text(static_cast<size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), units);
    return text;
}

// The content as the profile functions read it: 8-bit files in the system's code page.
IniContent ParseFileBytes(std::string_view bytes) {
    const IniEncoding encoding = DetectIniEncoding(bytes);
    return ParseIniText(encoding == IniEncoding::Ansi ? WidenAnsi(bytes) : DecodeUnicodeIniBytes(bytes, encoding));
}

// A round trip rather than WC_NO_BEST_FIT_CHARS with a used-default flag: Windows
// refuses that combination for the UTF-8 code page (65001), which would refuse every
// name, while a round trip there holds every name, and elsewhere catches both missing
// characters and best-fit look-alikes.
bool RoundTrips(UINT codePage, const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    const int bytes = ::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return false;
    std::string narrow(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(codePage, 0, text.data(), size, narrow.data(), bytes, nullptr, nullptr);
    const int units = ::MultiByteToWideChar(codePage, 0, narrow.data(), bytes, nullptr, 0);
    if (units <= 0) return false;
    std::wstring back(static_cast<size_t>(units), L'\0');
    ::MultiByteToWideChar(codePage, 0, narrow.data(), bytes, back.data(), units);
    return back == text;
}

}  // namespace

std::wstring PlanFile::Read(const std::wstring& section, const std::wstring& key) const {
    wchar_t buffer[kValueBufferUnits] = {};
    ::GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, kValueBufferUnits, path_.c_str());
    return buffer;
}

bool PlanFile::CanHold(const std::wstring& text) const {
    if (text.empty()) return true;
    std::string bytes;
    // A missing file is created as UTF-16; one that cannot be read is not changed anyway.
    if (files_->ReadWhole(path_, bytes) != 0) return true;
    if (DetectIniEncoding(bytes) != IniEncoding::Ansi) return true;
    return RoundTrips(files_->AnsiCodePage(), text);
}

PlanFileResult PlanFile::Change(const std::wstring& section, const IniValues& values) const {
    std::string before;
    const DWORD readError = files_->ReadWhole(path_, before);
    const bool exists = readError == 0;
    // A missing folder is not ours to create, and a file we cannot read is not ours to replace.
    if (!exists && readError != ERROR_FILE_NOT_FOUND) return Fail(readError, false);
    if (!exists) before.assign(kUtf16LeMark, 2);

    IniContent expected = ParseFileBytes(before);
    if (exists && HoldsIniValues(expected, section, values)) return {};
    SetIniValues(expected, section, values);

    const std::wstring copy = CopyPath();
    DWORD error = files_->CreateWith(copy, before);
    for (const auto& [key, value] : values) {
        if (error) break;
        error = files_->WriteProfileValue(copy, section, key, value);
    }
    // Flushed even after a failure, so that nothing of the copy stays cached.
    const DWORD flushError = files_->FlushProfile(copy);
    if (!error) error = flushError;
    std::string after;
    if (!error) error = files_->ReadWhole(copy, after);
    bool cut = false;
    if (!error) cut = ParseFileBytes(after) != expected;
    if (!error && !cut) error = files_->Replace(copy, path_);
    if (error || cut) {
        const bool full = IsDiskFullError(error) || (cut && files_->FreeBytes(copy) < kNearlyFullBytes);
        files_->Remove(copy);
        return Fail(error ? error : static_cast<DWORD>(ERROR_WRITE_FAULT), full);
    }
    // Later reads must see the new file, not what the profile functions kept of the old one.
    files_->FlushProfile(path_);
    return {};
}

PlanFileResult PlanFile::Fail(DWORD error, bool volumeFull) const {
    return {volumeFull || IsDiskFullError(error) ? PlanFileStatus::DiskFull : PlanFileStatus::Failed, error};
}

}  // namespace plans
