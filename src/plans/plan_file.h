// One INI file read through the system's profile-string functions and changed only
// through a copy: the copy beside it is changed with the profile functions, checked
// from disk (every section that was there is still there with its values, and the
// new values are in), and only then takes the file's name. A change that fails at
// any step, a full volume included, leaves the file exactly as it was and is
// reported; the profile functions alone rewrite the file in place and report
// success for a write that a full volume cut short.
//
// A file created here holds UTF-16 text (so names in any script survive on any
// system). An existing 8-bit file keeps its encoding until a value comes that the
// system's code page cannot hold; that change makes the whole file UTF-16 text, every
// section and value kept (the same check from disk shows it).
//
// A symbolic link is followed: the file it names is the one changed, and the link
// stays. The replaced file keeps its attributes and security (see PlanFileSystem).
#pragma once
#include <string>
#include <vector>

#include "plans/ini_text.h"
#include "plans/plan_file_system.h"

namespace plans {

enum class PlanFileStatus {
    Written,
    Failed,    // the file is as it was
    DiskFull,  // the same, for want of space on the volume
};

struct PlanFileResult {
    PlanFileStatus status = PlanFileStatus::Written;
    DWORD error = 0;  // the system error of the step that failed, when there was one
};

class PlanFile {
public:
    explicit PlanFile(std::wstring path, PlanFileSystem& files = SystemPlanFileSystem())
        : path_(std::move(path)), files_(&files) {}

    const std::wstring& Path() const { return path_; }
    // The copy beside a file that is changed before it replaces the file. A copy left
    // behind by a process that was killed is simply made anew by the next change.
    static std::wstring CopyPathOf(const std::wstring& file) { return file + L".new"; }

    // The values of the keys in the section, as the profile functions hand them over:
    // empty for a missing key, without a pair of enclosing quotes, at most 255
    // characters (the file is always read with 256-character buffers). A file or
    // folder that does not exist holds no values (0); a file that is there but cannot
    // be read answers the system error, and its values are unknown.
    DWORD ReadValues(const std::wstring& section, const std::vector<std::wstring>& keys,
                     std::vector<std::wstring>& values) const;

    // Sets the keys of one section to the values, all in one replacement of the file,
    // or not at all. Never creates the folder. Values the file already holds exactly
    // cause no write.
    PlanFileResult Change(const std::wstring& section, const IniValues& values) const;

private:
    // Whether the system's code page gives every value back unchanged.
    bool HoldsInCodePage(const IniValues& values) const;
    PlanFileResult Fail(DWORD error, bool volumeFull) const;

    std::wstring path_;
    PlanFileSystem* files_;
};

}  // namespace plans
