#include "plans/plan_file.h"

#include <algorithm>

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

std::string Utf16LeBytes(std::wstring_view text) {
    std::string bytes(kUtf16LeMark, 2);
    for (const wchar_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
    }
    return bytes;
}

// What GetPrivateProfileString hands over: a value in matching quotes loses them.
std::wstring AsProfileValue(std::wstring value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.size() > kValueBufferUnits - 1) value.resize(kValueBufferUnits - 1);
    return value;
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

DWORD PlanFile::ReadValues(const std::wstring& section, const std::vector<std::wstring>& keys,
                           std::vector<std::wstring>& values) const {
    values.assign(keys.size(), std::wstring());
    std::string bytes;
    const DWORD error = files_->ReadWhole(path_, bytes);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return 0;
    if (error) return error;
    // Read from the bytes, not through the profile functions: they answer the default
    // for a file they cannot open, which would look like a file without plans.
    const IniContent content = ParseFileBytes(bytes);
    for (size_t i = 0; i < keys.size(); ++i) values[i] = AsProfileValue(IniValue(content, section, keys[i]));
    return 0;
}

PlanFileResult PlanFile::Change(const std::wstring& section, const IniValues& values) const {
    // A link is followed, so that the file it names is changed and the link kept.
    const std::wstring target = files_->FinalPath(path_);
    std::string before;
    const DWORD readError = files_->ReadWhole(target, before);
    const bool exists = readError == 0;
    // A missing folder is not ours to create, and a file we cannot read is not ours to replace.
    if (!exists && readError != ERROR_FILE_NOT_FOUND) return Fail(readError, false);
    if (!exists) before.assign(kUtf16LeMark, 2);

    IniContent expected = ParseFileBytes(before);
    if (exists && HoldsIniValues(expected, section, values)) return {};
    if (DetectIniEncoding(before) == IniEncoding::Ansi && !HoldsInCodePage(values)) {
        // The copy starts as the same text in UTF-16, which holds any name; the profile
        // functions then write UTF-16 into it, and the check below compares everything.
        before = Utf16LeBytes(WidenAnsi(before));
    }
    SetIniValues(expected, section, values);

    const std::wstring copy = CopyPathOf(target);
    // A copy left by a killed process may carry the attributes of the file it was to
    // replace, which a plain create would be refused on.
    files_->Remove(copy);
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
    if (!error && !cut) error = files_->Replace(copy, target);
    if (error || cut) {
        const bool full = IsDiskFullError(error) || (cut && files_->FreeBytes(copy) < kNearlyFullBytes);
        files_->Remove(copy);
        return Fail(error ? error : static_cast<DWORD>(ERROR_WRITE_FAULT), full);
    }
    // Later reads must see the new file, not what the profile functions kept of the old one.
    files_->FlushProfile(target);
    return {};
}

bool PlanFile::HoldsInCodePage(const IniValues& values) const {
    const UINT codePage = files_->AnsiCodePage();
    return std::all_of(values.begin(), values.end(), [codePage](const auto& entry) {
        return entry.second.empty() || RoundTrips(codePage, entry.second);
    });
}

PlanFileResult PlanFile::Fail(DWORD error, bool volumeFull) const {
    return {volumeFull || IsDiskFullError(error) ? PlanFileStatus::DiskFull : PlanFileStatus::Failed, error};
}

}  // namespace plans
