/*
 * Fetches raw bytes from module resources and files, and answers whether a champion has a saved
 * plan. Failures come back as an empty optional or as false, without a reason. The plan lookup
 * works in two stages: the section names are gathered once into a set, and a champion found there
 * is then checked in the file itself by HasSavedPlan.
 */
#include "catalogue/data_sources.h"

#include <cwchar>
#include <set>
#include <vector>

#include "platform/scoped_win.h"

namespace catalogue {

std::optional<std::string> ReadXmlResource(HMODULE module, int id) {
    if (!module) return std::nullopt;
    HRSRC info = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"XML");
    if (!info) return std::nullopt;
    HGLOBAL loaded = ::LoadResource(module, info);
    if (!loaded) return std::nullopt;
    const void* data = ::LockResource(loaded);
    if (!data) return std::nullopt;
    // Copied by length, since resource data has no terminating null to rely on.
    return std::string(static_cast<const char*>(data), ::SizeofResource(module, info));
}

bool RegularFileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    platform::ScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        file.Release();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    DWORD read = 0;
    while (::ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) {
        // A successful read of zero bytes is the end of the file; a failed read leaves the loop
        // and discards what was gathered.
        if (read == 0) return bytes;
        bytes.append(buffer, read);
    }
    return std::nullopt;
}

namespace {

// Section names match without regard to case, as the profile functions match them.
std::wstring FoldedName(const std::wstring& name) {
    std::wstring folded = name;
    if (!folded.empty()) ::CharLowerBuffW(&folded[0], static_cast<DWORD>(folded.size()));
    return folded;
}

std::set<std::wstring> SectionNames(const std::wstring& planFile) {
    std::set<std::wstring> names;
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = ::GetPrivateProfileSectionNamesW(buffer.data(), size, planFile.c_str());
        // A full buffer is reported as its size less two: read again with more room.
        if (length + 2 < size) break;
        // The buffer doubles from 4096 units; if 16,777,216 are still too few, the set is empty
        // and the lookup answers false for every champion.
        if (size >= (1u << 24)) return {};
        buffer.assign(static_cast<size_t>(size) * 2, L'\0');
    }
    // The names follow one another, each ended by a null, and an empty name ends the list.
    for (const wchar_t* name = buffer.data(); *name; name += std::wcslen(name) + 1) names.insert(FoldedName(name));
    return names;
}

}  // namespace

std::function<bool(const std::wstring& championKey)> SavedPlanLookup(const std::wstring& planFile) {
    std::set<std::wstring> sections = SectionNames(planFile);
    // The set is a snapshot: a section added later is not seen, while key "1" is read from the
    // file whenever the set has the champion.
    return [planFile, sections = std::move(sections)](const std::wstring& championKey) {
        return sections.count(FoldedName(championKey)) != 0 && HasSavedPlan(planFile, championKey);
    };
}

bool HasSavedPlan(const std::wstring& planFile, const std::wstring& championKey) {
    // The plan store writes plan 1 first, so a non-empty key "1" means at least one plan.
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(championKey.c_str(), L"1", L"", value, 256, planFile.c_str());
    return value[0] != L'\0';
}

}  // namespace catalogue
