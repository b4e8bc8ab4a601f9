// Per-control timers: each gets a window timer of its own on the host.
#include "uiframework/paint_manager.h"

bool CUIPaintManager::NativeIdInUse(UINT nativeId) const {
    return FindTimerByNativeId(nativeId) != nullptr;
}

// Records of another host window are skipped, because a native id identifies a timer only together
// with its window.
CUIPaintManager::TimerRecord* CUIPaintManager::FindTimerByNativeId(UINT nativeId) const {
    for (int i = 0; i < timers_.GetSize(); ++i) {
        auto* record = static_cast<TimerRecord*>(timers_[i]);
        if (record->host == hostWindow_ && record->nativeId == nativeId) return record;
    }
    return nullptr;
}

BOOL CUIPaintManager::StartTimer(CUIControl* control, UINT timerId, UINT elapse) {
    if (!control || !HostExists()) return FALSE;
    // Ids run 17, 18, ... 254, 0, 1, ...; one still held by a running timer is
    // passed over, since a second SetTimer with it would silently replace that timer.
    UINT nativeId = timerCounter_;
    // The 255 tries visit each id from 0 to 254 once, starting after the last one used: from 254
    // the next is 255 % 255 = 0.
    for (int tries = 0; tries < 255; ++tries) {
        nativeId = (nativeId + 1) % 255;
        if (!NativeIdInUse(nativeId)) break;
    }
    timerCounter_ = nativeId;
    if (!::SetTimer(hostWindow_, nativeId, elapse, nullptr)) return FALSE;
    // The record is made after SetTimer succeeds, and a failed Add stops the timer again, so no
    // timer runs without a record to route it.
    auto* record = new TimerRecord{control, timerId, hostWindow_, nativeId};
    if (!timers_.Add(record)) {
        ::KillTimer(hostWindow_, nativeId);
        delete record;
        return FALSE;
    }
    return TRUE;
}

BOOL CUIPaintManager::StopTimer(CUIControl* control, UINT timerId) {
    for (int i = 0; i < timers_.GetSize(); ++i) {
        auto* record = static_cast<TimerRecord*>(timers_[i]);
        // The timerId is the control's own number, so two controls may use the same one; the
        // control and the host must match too.
        if (record->control == control && record->host == hostWindow_ && record->timerId == timerId) {
            ::KillTimer(record->host, record->nativeId);
            delete record;
            timers_.Remove(i);
            return TRUE;
        }
    }
    return FALSE;
}

void CUIPaintManager::KillTimersOf(CUIControl* control) {
    // Walking backwards keeps the indexes still to be visited valid when Remove closes the gap.
    for (int i = timers_.GetSize() - 1; i >= 0; --i) {
        auto* record = static_cast<TimerRecord*>(timers_[i]);
        if (record->control != control) continue;
        if (record->host && ::IsWindow(record->host)) ::KillTimer(record->host, record->nativeId);
        delete record;
        timers_.Remove(i);
    }
}

void CUIPaintManager::OnTimer(WPARAM nativeId) {
    // A WM_TIMER already queued when its timer was stopped finds no record and is dropped. The
    // control receives its own timerId, not the native id.
    TimerRecord* record = FindTimerByNativeId(static_cast<UINT>(nativeId));
    if (record) SendEvent(record->control, EventTimer, nullptr, record->timerId, 0);
}
