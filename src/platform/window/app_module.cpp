/*
 * Publishes one module for the whole process and keeps a table of message loops by thread id.
 * Threads add and remove their own entry, while any thread's loop can be looked up; the mutex
 * covers the table. The loops are not owned: removing one only forgets the pointer.
 */
#include "platform/window/app_module.h"

namespace {
CAppModule* g_current = nullptr;
}

CAppModule::~CAppModule() {
    // A module that is no longer the current one must leave its successor's pointer alone.
    if (g_current == this) g_current = nullptr;
}

BOOL CAppModule::Init(HINSTANCE instance) {
    instance_ = instance;
    g_current = this;
    return TRUE;
}

void CAppModule::Term() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        loops_.clear();
    }
    if (g_current == this) g_current = nullptr;
}

BOOL CAppModule::AddMessageLoop(CMessageLoop* loop) {
    if (!loop) return FALSE;
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace keeps an existing entry, so the loop added first stays registered.
    return loops_.emplace(::GetCurrentThreadId(), loop).second ? TRUE : FALSE;
}

BOOL CAppModule::RemoveMessageLoop() {
    std::lock_guard<std::mutex> lock(mutex_);
    return loops_.erase(::GetCurrentThreadId()) ? TRUE : FALSE;
}

CMessageLoop* CAppModule::GetMessageLoop(DWORD threadId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = loops_.find(threadId);
    return it == loops_.end() ? nullptr : it->second;
}

CAppModule* CAppModule::Current() {
    return g_current;
}
