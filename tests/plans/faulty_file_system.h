// The system's file operations with faults put in: the Nth writing call fails, the
// copy is cut short at a byte by a full volume, the profile functions' rewrite of the
// copy is cut short while they report success (what Wine does on a full volume), the
// copy cannot be read back, the plan file itself cannot be read, or the volume reports
// no free space. Every call is
// counted, so a test can also see that nothing was written at all.
#pragma once
#include <string>

#include "plans/plan_file_system.h"

namespace plan_fixture {

class FaultyFileSystem : public plans::PlanFileSystem {
public:
    static constexpr size_t kNoCut = static_cast<size_t>(-1);

    int failWritingCall = 0;  // 1 = the first of CreateWith, WriteProfileValue, FlushProfile, Replace
    DWORD failError = ERROR_ACCESS_DENIED;
    size_t copyCutAt = kNoCut;     // CreateWith writes this many bytes, then answers disk full
    size_t profileCutAt = kNoCut;  // FlushProfile of the copy leaves this many bytes, answering success
    size_t profileDropLast = 0;    // or leaves all but this many
    bool failReadingCopy = false;  // ReadWhole of the copy fails
    DWORD fileReadError = 0;       // ReadWhole of the plan file itself answers this, when set
    ULONGLONG freeBytes = ~0ULL;   // what FreeBytes answers when not the largest value
    UINT codePage = 0;             // what AnsiCodePage answers, when set

    int writingCalls = 0;
    bool fired = false;  // a fault was put in

    DWORD ReadWhole(const std::wstring& path, std::string& bytes) override;
    DWORD CreateWith(const std::wstring& path, std::string_view bytes) override;
    DWORD WriteProfileValue(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                            const std::wstring& value) override;
    DWORD FlushProfile(const std::wstring& path) override;
    DWORD Replace(const std::wstring& from, const std::wstring& to) override;
    std::wstring FinalPath(const std::wstring& path) override { return system_.FinalPath(path); }
    void Remove(const std::wstring& path) override { system_.Remove(path); }
    ULONGLONG FreeBytes(const std::wstring& path) override;
    UINT AnsiCodePage() override { return codePage != 0 ? codePage : system_.AnsiCodePage(); }

private:
    // True when this writing call is the one to fail.
    bool FailsNow();

    plans::PlanFileSystem& system_ = plans::SystemPlanFileSystem();
};

}  // namespace plan_fixture
