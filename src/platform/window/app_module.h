// The application module: the program's instance handle and the message loop of
// each thread that runs one, so that windows can reach the loop of the thread
// they live on to register their filters and idle handlers.
#pragma once
#include <windows.h>

#include <map>
#include <mutex>

class CMessageLoop;

class CAppModule {
public:
    CAppModule() = default;
    ~CAppModule();
    CAppModule(const CAppModule&) = delete;
    CAppModule& operator=(const CAppModule&) = delete;

    // Init makes this the process's module (Current) until Term.
    BOOL Init(HINSTANCE instance);
    void Term();
    HINSTANCE GetModuleInstance() const { return instance_; }

    // One loop per thread: adding a second loop for the same thread fails.
    BOOL AddMessageLoop(CMessageLoop* loop);
    BOOL RemoveMessageLoop();
    CMessageLoop* GetMessageLoop(DWORD threadId = ::GetCurrentThreadId()) const;

    // The module between Init and Term, or null.
    static CAppModule* Current();

private:
    HINSTANCE instance_ = nullptr;
    mutable std::mutex mutex_;  // threads register their loops independently
    std::map<DWORD, CMessageLoop*> loops_;
};
