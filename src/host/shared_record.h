// The contract between a host client and the tool: the shared record's names and
// layout, and the message that tells the tool to follow champion select. Spoken by
// the tool, the launcher and the substitute host alike.
#pragma once
#include <windows.h>

#include <cstddef>

namespace host {

// Layout of the 540-byte record (little-endian, no header). Window handles are kept
// as 32-bit values: they are 32-bit significant on 64-bit Windows too.
struct SharedRecordLayout {
    static constexpr size_t kSize = 540;
    static constexpr size_t kHostWindowOffset = 0;
    static constexpr size_t kHostDirectoryOffset = 4;
    static constexpr size_t kHostDirectoryUnits = 260;
    static constexpr size_t kOwnWindowOffset = 524;
};

inline constexpr wchar_t kSharedRecordName[] = L"Ombrix-LOL IPC";
inline constexpr wchar_t kSharedRecordMutexName[] = L"Ombrix-LOL IPC Mutex";

// Sent to the tool's window: come to the front and open SELECT_STAT/CHAMPION.
inline constexpr UINT kFollowChampionMessage = WM_USER + 36;

// The tool's program file, beside its host.
inline constexpr wchar_t kToolProgramFile[] = L"RecItem.exe";

}  // namespace host
