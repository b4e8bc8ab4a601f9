/*
 * Pumps one thread's messages through the registered filters before dispatch and gives idle
 * handlers a turn when the queue runs dry. Both lists hold bare pointers the loop doesn't own, so
 * a registered object must be removed before it dies. walkDepth_ counts the walks in progress over
 * either list: while it is above zero a removal only nulls the slot, and the end of the outermost
 * walk closes the holes.
 */
#include "platform/window/message_loop.h"

#include <algorithm>

template <typename T>
BOOL CMessageLoop::AddTo(std::vector<T*>& list, T* item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return FALSE;
    list.push_back(item);
    return TRUE;
}

template <typename T>
BOOL CMessageLoop::RemoveFrom(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (!item || it == list.end()) return FALSE;
    if (walkDepth_ > 0) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
    return TRUE;
}

BOOL CMessageLoop::AddMessageFilter(CMessageFilter* filter) {
    return AddTo(filters_, filter);
}

BOOL CMessageLoop::RemoveMessageFilter(CMessageFilter* filter) {
    return RemoveFrom(filters_, filter);
}

BOOL CMessageLoop::AddIdleHandler(CIdleHandler* handler) {
    return AddTo(idleHandlers_, handler);
}

BOOL CMessageLoop::RemoveIdleHandler(CIdleHandler* handler) {
    return RemoveFrom(idleHandlers_, handler);
}

void CMessageLoop::SweepIfIdle() {
    // A filter or handler that pumps messages itself starts a nested walk; erasing when that one
    // ends would shift entries under the outer walk's index.
    if (walkDepth_ > 0) return;
    filters_.erase(std::remove(filters_.begin(), filters_.end(), nullptr), filters_.end());
    idleHandlers_.erase(std::remove(idleHandlers_.begin(), idleHandlers_.end(), nullptr), idleHandlers_.end());
}

BOOL CMessageLoop::PreTranslateMessage(MSG* msg) {
    BOOL consumed = FALSE;
    ++walkDepth_;
    // Filters added during the walk land behind the start index and wait for the
    // next message.
    for (size_t i = filters_.size(); i-- > 0 && !consumed;) {
        // An earlier filter in this walk may have nulled the slot, so it is tested at each step.
        if (filters_[i] && filters_[i]->PreTranslateMessage(msg)) consumed = TRUE;
    }
    --walkDepth_;
    SweepIfIdle();
    return consumed;
}

void CMessageLoop::OnIdle() {
    ++walkDepth_;
    // The size is read afresh each time, so a handler added during the walk is still called in it.
    for (size_t i = 0; i < idleHandlers_.size(); ++i) {
        if (idleHandlers_[i]) idleHandlers_[i]->OnIdle();
    }
    --walkDepth_;
    SweepIfIdle();
}

int CMessageLoop::Run() {
    bool idlePending = true;
    MSG msg{};
    for (;;) {
        // PM_NOREMOVE leaves a found message for GetMessageW. The flag starts true, so an empty
        // queue gives one idle pass even before the first message.
        if (idlePending && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            OnIdle();
            idlePending = false;
        }
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);
        if (got == -1) return -1;
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        idlePending = true;
    }
}
