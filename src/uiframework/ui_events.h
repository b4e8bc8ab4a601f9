// Records that flow through a control tree: input events handed to controls,
// notifications handed to listeners, and the constants they carry.
#pragma once
#include <windows.h>

class CUIControl;

// The colour value that means "not set": nothing is drawn for it.
constexpr COLORREF NoColor = 0x010101;

enum UIEventType : UINT {
    EventMouseMove = 1,
    EventMouseLeave = 2,
    EventMouseEnter = 3,
    EventMouseHover = 4,
    EventKeyDown = 5,
    EventKeyUp = 6,
    EventChar = 7,
    EventSysKey = 8,
    EventKillFocus = 9,
    EventSetFocus = 10,
    EventButtonDown = 11,
    EventButtonUp = 12,
    EventDoubleClick = 13,
    EventRightButtonDown = 14,
    EventScroll = 15,
    EventMouseWheel = 17,
    EventWindowSize = 18,
    EventSetCursor = 19,
    EventTimer = 22,
};

// wParam of EventScroll and NotifyValueChanged.
enum UIScrollCode : UINT {
    ScrollLineUp = 0,
    ScrollLineDown = 1,
    ScrollPageUp = 2,
    ScrollPageDown = 3,
    ScrollThumbPosition = 4,
    ScrollThumbTrack = 5,
};

enum UINotifyType : UINT {
    NotifyClick = 0,
    NotifyDoubleClick = 1,
    NotifyRightClick = 2,
    NotifySetFocus = 3,
    NotifyKillFocus = 4,
    NotifyLinkClick = 5,
    NotifyWindowReady = 16,
    NotifyTimer = 17,
    NotifyValueChanged = 19,
};

// Bits of CUIControl::GetInputFlags.
enum UIInputFlag : UINT {
    FlagTabStop = 1,      // takes part in Tab navigation
    FlagWantsCursor = 2,  // gets EventSetCursor
    FlagWantsReturn = 4,  // while focused, Return is not taken for the control named "ok"
};

// Filters of CUIControl::VisitControls.
enum UIVisitFlag : UINT {
    VisitVisible = 1,
    VisitEnabled = 2,
    VisitHitTest = 4,           // data is a POINT*; only controls under it
    VisitMeFirst = 0x80000000,  // containers are offered before and after their children
};

// keyState bits of key, character and cursor events.
enum UIKeyState : WORD {
    KeyStateRButton = 0x01,
    KeyStateLButton = 0x02,
    KeyStateShift = 0x04,
    KeyStateControl = 0x08,
    KeyStateAlt = 0x20,
};

struct UIEvent {
    UINT type = 0;
    CUIControl* sender = nullptr;
    DWORD timestamp = 0;
    POINT ptMouse{};
    WORD key = 0;
    WORD keyState = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct UINotification {
    UINT type = 0;
    CUIControl* sender = nullptr;
    DWORD timestamp = 0;
    POINT ptMouse{};
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class INotifyUI {
public:
    virtual void Notify(UINotification& notification) = 0;

protected:
    ~INotifyUI() = default;
};
