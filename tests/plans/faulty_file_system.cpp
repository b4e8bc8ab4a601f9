/*
 * Passes file operations on to the real system unless a test's settings call for a fault. Writing
 * calls share one counter that picks the call to fail, while cuts and read faults depend on sizes
 * and on whether the path is the copy. Faults on these paths set fired, so a test can tell that
 * its fault took place.
 */
#include "plans/faulty_file_system.h"

#include "test_support/temp_dir.h"

namespace plan_fixture {
namespace {

bool IsCopy(const std::wstring& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, L".new") == 0;
}

}  // namespace

bool FaultyFileSystem::FailsNow() {
    // Counting starts at 1, so a setting of 0 never matches.
    const bool fails = ++writingCalls == failWritingCall;
    fired = fired || fails;
    return fails;
}

DWORD FaultyFileSystem::ReadWhole(const std::wstring& path, std::string& bytes) {
    if (failReadingCopy && IsCopy(path)) {
        fired = true;
        return ERROR_READ_FAULT;
    }
    if (fileReadError != 0 && !IsCopy(path)) {
        fired = true;
        bytes.clear();
        return fileReadError;
    }
    return system_.ReadWhole(path, bytes);
}

DWORD FaultyFileSystem::CreateWith(const std::wstring& path, std::string_view bytes) {
    if (FailsNow()) return failError;
    // A cut at or beyond the full length changes nothing. A shorter one leaves a real partial file
    // behind.
    if (copyCutAt < bytes.size()) {
        fired = true;
        system_.CreateWith(path, bytes.substr(0, copyCutAt));
        return ERROR_DISK_FULL;
    }
    return system_.CreateWith(path, bytes);
}

DWORD FaultyFileSystem::WriteProfileValue(const std::wstring& path, const std::wstring& section,
                                          const std::wstring& key, const std::wstring& value) {
    if (FailsNow()) return failError;
    return system_.WriteProfileValue(path, section, key, value);
}

DWORD FaultyFileSystem::FlushProfile(const std::wstring& path) {
    if (FailsNow()) return failError;
    const DWORD error = system_.FlushProfile(path);
    // The cut comes after the real flush, so the bytes are on disk to be shortened, and the
    // flush's own result is still returned.
    if ((profileCutAt != kNoCut || profileDropLast > 0) && IsCopy(path)) {
        const std::string bytes = test_support::ReadFileBytes(path);
        const size_t keep = profileCutAt != kNoCut ? profileCutAt : bytes.size() - profileDropLast;
        if (keep < bytes.size()) {
            fired = true;
            test_support::WriteFileBytes(path, bytes.substr(0, keep));
        }
    }
    return error;
}

DWORD FaultyFileSystem::Replace(const std::wstring& from, const std::wstring& to) {
    if (FailsNow()) return failError;
    return system_.Replace(from, to);
}

ULONGLONG FaultyFileSystem::FreeBytes(const std::wstring& path) {
    return freeBytes != ~0ULL ? freeBytes : system_.FreeBytes(path);
}

}  // namespace plan_fixture
