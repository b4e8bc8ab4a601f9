// One INI file read through the system's profile-string functions and changed only
// through a copy: the copy beside it is changed with the profile functions, checked
// from disk (every section that was there is still there with its values, and the
// new values are in), and only then takes the file's name. A change that fails at
// any step, a full volume included, leaves the file exactly as it was and is
// reported; the profile functions alone rewrite the file in place and report
// success for a write that a full volume cut short.
//
// A file created here holds UTF-16 text (so names in any script survive on any
// system); an existing file keeps its encoding.
#pragma once
#include <string>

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
    // The copy that is changed before it replaces the file. A copy left behind by a
    // process that was killed is simply made anew by the next change.
    std::wstring CopyPath() const { return path_ + L".new"; }

    // Empty when the key is missing or empty. At most 255 characters, as the file is
    // always read with 256-character buffers.
    std::wstring Read(const std::wstring& section, const std::wstring& key) const;

    // Whether the file would keep this text as it is: always for a Unicode file or one
    // that does not exist yet; for an existing 8-bit file only when the text comes
    // back unchanged from the system's code page.
    bool CanHold(const std::wstring& text) const;

    // Sets the keys of one section to the values, all in one replacement of the file,
    // or not at all. Never creates the folder. Values the file already holds exactly
    // cause no write.
    PlanFileResult Change(const std::wstring& section, const IniValues& values) const;

private:
    PlanFileResult Fail(DWORD error, bool volumeFull) const;

    std::wstring path_;
    PlanFileSystem* files_;
};

}  // namespace plans
