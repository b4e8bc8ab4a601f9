// One GDI+ start-up, shut down when the owner goes. GDI+ counts its start-ups,
// so several sessions may live at once; every picture must be gone before the
// session that was running when it was made ends.
#pragma once
#include "uiframework/gdiplus_include.h"

class GdiplusSession {
public:
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
    }
    ~GdiplusSession() {
        if (token_) Gdiplus::GdiplusShutdown(token_);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    bool IsStarted() const { return token_ != 0; }
    ULONG_PTR Token() const { return token_; }

private:
    ULONG_PTR token_ = 0;
};
