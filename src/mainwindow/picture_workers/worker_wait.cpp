#include "mainwindow/picture_workers/worker_wait.h"

namespace mainwindow {

bool WaitAnsweringSentMessages(HANDLE handle) {
    if (!handle) return false;
    for (;;) {
        // Peeking answers the messages other threads are sending to this one; a
        // message that was already waiting before this call is answered too.
        MSG message;
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        // MWMO_INPUTAVAILABLE: wake for a sent message even when an earlier look at
        // the queue has already seen it arrive.
        const DWORD result = ::MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0) return true;
        if (result != WAIT_OBJECT_0 + 1) return false;
    }
}

}  // namespace mainwindow
