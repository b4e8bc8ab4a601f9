/*
 * Supplies the default behaviour of a control: it stores state and turns changes into repaint
 * requests to the manager. A control is usable before it is attached, because calls that need the
 * manager then do nothing or return FALSE. AttachManager sets the links to manager and parent, and
 * from then on an event without a case in HandleEvent climbs the parent chain. VisitControls
 * handles a single control here, and containers build the tree walk on top of it.
 */
#include "uiframework/ui_control.h"

#include <cstdarg>
#include <cwchar>

#include "uiframework/paint_manager.h"

namespace {

// Reads a decimal integer at *cursor and moves past it and one following
// separator character (never past the end of the text).
int ReadNumberAndSeparator(const wchar_t*& cursor) {
    // "10,20,300,40" yields 10 and leaves the cursor at "20,300,40". Text without digits yields 0,
    // so values missing at the end of a list read as 0.
    wchar_t* end = nullptr;
    const long value = std::wcstol(cursor, &end, 10);
    cursor = end;
    if (*cursor) ++cursor;
    return static_cast<int>(value);
}

}  // namespace

CStdString DecimalText(int n) {
    // The longest result, "-2147483648", takes 11 characters plus the terminator, so 16 is enough.
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"%d", n);
    return CStdString(buffer);
}

CUIControl::~CUIControl() {
    // The derived parts are already destroyed here, and GetTypeName, Measure and Paint are pure in
    // this class. ReleaseControl may use the pointer to find the control, but must not call those
    // methods on it.
    if (manager_) manager_->ReleaseControl(this);
}

void CUIControl::OnNotify(UINotification&) {}

CStdString CUIControl::GetName() const {
    return name_;
}

void CUIControl::SetName(const wchar_t* name) {
    name_ = name;
}

int CUIControl::GetID() const {
    return id_;
}

void CUIControl::SetID(int id) {
    id_ = id;
}

// Appends, so several calls can build one polygon; SetShape starts a new one. The points use the
// same window coordinates as pos_ and do not follow the control when it moves.
void CUIControl::AddShapePoints(const POINT* points, int count) {
    if (!points || count <= 0) return;
    shape_.insert(shape_.end(), points, points + count);
}

// SetShape(3, 0, 0, 10, 0, 0, 10) makes a triangle. A count of 0 removes the shape, after which
// the whole rectangle counts as a hit.
void CUIControl::SetShape(int count, ...) {
    shape_.clear();
    va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) {
        POINT pt;
        // The arguments are read strictly as int and in order, x before y. The compiler cannot
        // check the list, so a double or a missing value is undefined behaviour.
        pt.x = va_arg(args, int);
        pt.y = va_arg(args, int);
        shape_.push_back(pt);
    }
    va_end(args);
}

void* CUIControl::FindInterface(const wchar_t* name) {
    return name && std::wcscmp(name, L"Control") == 0 ? this : nullptr;
}

BOOL CUIControl::Invoke() {
    return IsVisible() && IsEnabled() ? TRUE : FALSE;
}

CUIControl* CUIControl::GetParent() const {
    return parent_;
}

CStdString CUIControl::GetText() const {
    return text_;
}

void CUIControl::SetText(const wchar_t* text) {
    text_ = text;
    Invalidate();
}

CStdString CUIControl::GetToolTip() const {
    return tooltip_;
}

void CUIControl::SetToolTip(const wchar_t* text) {
    tooltip_ = text;
}

wchar_t CUIControl::GetShortcut() const {
    return shortcut_;
}

void CUIControl::SetShortcut(wchar_t ch) {
    shortcut_ = ch;
}

UINT_PTR CUIControl::GetTag() const {
    return tag_;
}

void CUIControl::SetTag(UINT_PTR tag) {
    tag_ = tag;
}

// Only asks the manager; focused_ changes when EventSetFocus reaches HandleEvent.
void CUIControl::TakeFocus() {
    if (manager_) manager_->SetFocusedControl(this);
}

bool CUIControl::IsVisible() const {
    return visible_;
}

bool CUIControl::IsEnabled() const {
    return enabled_;
}

bool CUIControl::IsFocused() const {
    return focused_;
}

// A state set to what it already is repaints nothing: pages and filters set many
// controls at once, most of them unchanged.
void CUIControl::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Invalidate();
}

void CUIControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Invalidate();
}

// With VisitHitTest, data must point to a POINT, and the visitor receives that same pointer.
// Without the flag, data is not read here and may be anything the visitor expects.
bool CUIControl::PassesVisitFilters(void* data, UINT flags, bool testShape) const {
    if ((flags & VisitVisible) && !IsVisible()) return false;
    if ((flags & VisitEnabled) && !IsEnabled()) return false;
    if (flags & VisitHitTest) {
        const POINT pt = *static_cast<const POINT*>(data);
        // PtInRect leaves out the right and bottom edges: {0,0,10,10} contains (9,9) but not
        // (10,10), so adjoining controls do not both claim a point.
        if (!::PtInRect(&pos_, pt)) return false;
        if (testShape && !shape_.empty() && !HitTestShape(pt.x, pt.y)) return false;
    }
    return true;
}

CUIControl* CUIControl::VisitControls(UIVisitor visitor, void* data, UINT flags) {
    if (!PassesVisitFilters(data, flags, true)) return nullptr;
    return visitor(this, data);
}

BOOL CUIControl::HitTestShape(int x, int y) const {
    if (shape_.empty()) return TRUE;
    // Even-odd rule: count the polygon edges a ray to the right crosses.
    bool inside = false;
    const size_t n = shape_.size();
    // j trails i by one and starts at the last point, so the closing edge from last to first is
    // tested too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const POINT& a = shape_[i];
        const POINT& b = shape_[j];
        // True only when the edge's ends lie on different sides of the ray. This skips horizontal
        // edges, so the division below cannot be by zero, and a corner shared by two edges is not
        // counted twice.
        if ((a.y > y) != (b.y > y)) {
            // For the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), the right edge
            // crosses at 10 and toggles inside, while the left one crosses at 0 and does not
            // count. One crossing means inside.
            const double crossX = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < crossX) inside = !inside;
        }
    }
    return inside ? TRUE : FALSE;
}

CUIPaintManager* CUIControl::GetManager() const {
    return manager_;
}

void CUIControl::AttachManager(CUIPaintManager* manager, CUIControl* parent) {
    // Read before manager_ is overwritten, so OnAttach runs on the first attachment and not when
    // an attached control merely gets another parent.
    const bool hadManager = manager_ != nullptr;
    manager_ = manager;
    parent_ = parent;
    if (!hadManager) OnAttach();
}

RECT CUIControl::GetPos() const {
    return pos_;
}

void CUIControl::SetPos(RECT rect) {
    // Both rectangles need repainting: the new one to show the control and the old one to erase
    // it. Invalidate uses pos_, so the old value has to be saved first.
    const RECT old = pos_;
    pos_ = rect;
    Invalidate();
    if (manager_) manager_->Invalidate(old);
}

UINT_PTR CUIControl::GetUserData() const {
    return userData_;
}

void CUIControl::SetUserData(UINT_PTR value) {
    userData_ = value;
}

UINT CUIControl::GetInputFlags() const {
    return 0;
}

void CUIControl::OnAttach() {}

void CUIControl::HandleEvent(UIEvent& event) {
    switch (event.type) {
        case EventSetCursor:
            ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
            return;
        case EventSetFocus:
            focused_ = true;
            Invalidate();
            return;
        case EventKillFocus:
            focused_ = false;
            Invalidate();
            return;
        case EventTimer:
            if (manager_) manager_->SendNotify(this, NotifyTimer, event.wParam, event.lParam);
            return;
        default:
            // The call is virtual, which is how a key pressed in a child scrolls the container
            // around it. At the root there is no parent and the event is dropped.
            if (parent_) parent_->HandleEvent(event);
            return;
    }
}

void CUIControl::SetAttribute(const wchar_t* name, const wchar_t* value) {
    if (!name || !value) return;
    // The four numbers are edges, not a size: "10,20,110,50" is a control 100 wide and 30 high.
    if (std::wcscmp(name, L"pos") == 0) {
        const wchar_t* cursor = value;
        RECT rect;
        rect.left = ReadNumberAndSeparator(cursor);
        rect.top = ReadNumberAndSeparator(cursor);
        rect.right = ReadNumberAndSeparator(cursor);
        rect.bottom = ReadNumberAndSeparator(cursor);
        SetPos(rect);
    } else if (std::wcscmp(name, L"name") == 0) {
        SetName(value);
    } else if (std::wcscmp(name, L"text") == 0) {
        SetText(value);
    } else if (std::wcscmp(name, L"tooltip") == 0) {
        SetToolTip(value);
    } else if (std::wcscmp(name, L"enabled") == 0) {
        SetEnabled(std::wcscmp(value, L"TRUE") == 0);
    } else if (std::wcscmp(name, L"visible") == 0) {
        SetVisible(std::wcscmp(value, L"TRUE") == 0);
    } else if (std::wcscmp(name, L"shortcut") == 0) {
        // Only the first character counts; an empty value stores 0, which is also the initial
        // state.
        SetShortcut(value[0]);
    }
}

void CUIControl::Invalidate() {
    if (manager_) manager_->Invalidate(pos_);
}

void CUIControl::InvalidateAll() {
    if (manager_) manager_->InvalidateAll();
}

BOOL CUIControl::StartTimer(UINT timerId, UINT elapse) {
    // Returns FALSE before attachment, so a control that needs a timer from the beginning has to
    // start it in OnAttach or later.
    return manager_ ? manager_->StartTimer(this, timerId, elapse) : FALSE;
}

BOOL CUIControl::StopTimer(UINT timerId) {
    return manager_ ? manager_->StopTimer(this, timerId) : FALSE;
}
