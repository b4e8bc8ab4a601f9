// Waiting on the UI thread for a worker. The champion worker reports with
// SendMessage, which only returns once the UI thread answers; a UI thread blocked
// in a plain wait would never answer, so these waits answer sent messages while
// they wait (posted messages stay queued).
#pragma once
#include <windows.h>

namespace mainwindow {

// True when the handle became signalled; false when the wait failed.
bool WaitAnsweringSentMessages(HANDLE handle);

}  // namespace mainwindow
