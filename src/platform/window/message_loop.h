// A per-thread message loop with message filters and idle handlers.
//
// Filters see every queued message before it is translated and dispatched; the
// most recently added filter is asked first, so a dialog opened over a window
// gets the first look at the keys while it exists. A filter that answers TRUE
// consumes the message. Idle handlers run once each time the queue has been
// drained after at least one message. Filters and handlers may add or remove
// themselves (or others) while they are being called.
#pragma once
#include <windows.h>

#include <vector>

class CMessageFilter {
public:
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;

protected:
    ~CMessageFilter() = default;
};

class CIdleHandler {
public:
    virtual BOOL OnIdle() = 0;

protected:
    ~CIdleHandler() = default;
};

class CMessageLoop {
public:
    CMessageLoop() = default;
    CMessageLoop(const CMessageLoop&) = delete;
    CMessageLoop& operator=(const CMessageLoop&) = delete;

    // Each returns FALSE when the object is already registered / not registered.
    BOOL AddMessageFilter(CMessageFilter* filter);
    BOOL RemoveMessageFilter(CMessageFilter* filter);
    BOOL AddIdleHandler(CIdleHandler* handler);
    BOOL RemoveIdleHandler(CIdleHandler* handler);

    // Runs until WM_QUIT and returns the value it carries (-1 when GetMessage fails).
    int Run();

    // Offers msg to the filters, newest first; TRUE when one consumed it.
    BOOL PreTranslateMessage(MSG* msg);
    // Calls every idle handler in registration order.
    void OnIdle();

private:
    // Removal while a list is being walked leaves a hole that is swept afterwards,
    // so the walk never skips or repeats an entry.
    template <typename T>
    static BOOL AddTo(std::vector<T*>& list, T* item);
    template <typename T>
    BOOL RemoveFrom(std::vector<T*>& list, T* item);
    void SweepIfIdle();

    std::vector<CMessageFilter*> filters_;
    std::vector<CIdleHandler*> idleHandlers_;
    int walkDepth_ = 0;
};
