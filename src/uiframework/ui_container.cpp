/*
 * Keeps an ordered array of owned children and passes visibility, visits, manager attachment and
 * painting down to them. Array order is also stacking order: painting runs forwards and hit
 * testing backwards, so both must change together. Scrolling ends in SetScrollPos, which clamps
 * the position and runs the virtual SetPos again so that a derived layout can shift its children
 * by scrollPos_. The scroll bar is an ordinary entry of the child array and scrollBar_ a second
 * pointer to it, so that pointer must be cleared whenever the entry is deleted.
 */
#include "uiframework/ui_container.h"

#include <cwchar>

#include "uiframework/gdi_clip.h"
#include "uiframework/paint_manager.h"
#include "uiframework/ui_vscrollbar.h"

namespace {
// Rectangles that only touch do not overlap: {0,0,10,10} and {10,0,20,10} give false. An empty
// rectangle overlaps nothing, so a child of zero size is not painted.
bool Overlaps(const RECT& a, const RECT& b) {
    RECT common;
    return ::IntersectRect(&common, &a, &b) != FALSE;
}
}  // namespace

CUIContainer::~CUIContainer() {
    // A virtual call made in a destructor stops at this class, so an override of RemoveAll in a
    // derived class does not run here. Such a class has to clear its own data in its own
    // destructor.
    RemoveAll();
}

void* CUIContainer::FindInterface(const wchar_t* name) {
    // IContainerUI is the second base and has its own address inside the object. The cast selects
    // it before the type is lost in void*, and callers must cast back to IContainerUI*, not to
    // CUIContainer*.
    if (name && std::wcscmp(name, L"Container") == 0) return static_cast<IContainerUI*>(this);
    return CUIControl::FindInterface(name);
}

// The flag overwrites each child's own one: a child hidden individually becomes visible again when
// its container is shown.
void CUIContainer::SetVisible(bool visible) {
    if (scrollBar_) scrollBar_->SetVisible(visible);
    for (int i = 0; i < children_.GetSize(); ++i) {
        static_cast<CUIControl*>(children_[i])->SetVisible(visible);
    }
    CUIControl::SetVisible(visible);
}

CUIControl* CUIContainer::VisitControls(UIVisitor visitor, void* data, UINT flags) {
    // A container that fails a filter hides its whole subtree from the walk. The shape is left out
    // of this test (false), so a child can be hit where the container's own polygon would exclude
    // the point.
    if (!PassesVisitFilters(data, flags, false)) return nullptr;
    if (flags & VisitMeFirst) {
        if (CUIControl* result = CUIControl::VisitControls(visitor, data, flags)) return result;
    }
    // Last added first: the child painted on top wins a hit test.
    for (int i = children_.GetSize() - 1; i >= 0; --i) {
        if (CUIControl* result = static_cast<CUIControl*>(children_[i])->VisitControls(visitor, data, flags)) {
            return result;
        }
    }
    return CUIControl::VisitControls(visitor, data, flags);
}

void CUIContainer::AttachManager(CUIPaintManager* manager, CUIControl* parent) {
    // The base call comes first, so on a first attachment the container's OnAttach runs before its
    // children have been given the manager.
    CUIControl::AttachManager(manager, parent);
    for (int i = 0; i < children_.GetSize(); ++i) {
        static_cast<CUIControl*>(children_[i])->AttachManager(manager, this);
    }
}

void CUIContainer::SetPos(RECT rect) {
    CUIControl::SetPos(rect);
    // Only the first child is placed here. With an inset of 5 on all sides, {0,0,100,50} gives it
    // {5,5,95,45}; other children keep their rectangles unless a derived layout moves them.
    if (children_.IsEmpty()) return;
    RECT inner{rect.left + inset_.left, rect.top + inset_.top, rect.right - inset_.right, rect.bottom - inset_.bottom};
    static_cast<CUIControl*>(children_[0])->SetPos(inner);
}

// Scroll events and navigation keys are consumed only while a bar exists. Otherwise they reach the
// base handler, which passes them to the parent, so an outer container with a bar can scroll
// instead.
void CUIContainer::HandleEvent(UIEvent& event) {
    if (scrollBar_) {
        if (event.type == EventScroll) {
            switch (event.wParam) {
                case ScrollLineUp:
                case ScrollLineDown:
                case ScrollThumbPosition:
                case ScrollThumbTrack:
                    // For line and thumb events the bar's own position is taken as the new one;
                    // page events are computed from scrollPos_ instead.
                    SetScrollPos(scrollBar_->GetScrollPos());
                    return;
                case ScrollPageUp:
                    SetScrollPos(scrollPos_ - GetScrollPage());
                    return;
                case ScrollPageDown:
                    SetScrollPos(scrollPos_ + GetScrollPage());
                    return;
                default:
                    break;
            }
        } else if (event.type == EventKeyDown) {
            switch (event.key) {
                case VK_PRIOR:
                    SetScrollPos(scrollPos_ - GetScrollPage());
                    return;
                case VK_NEXT:
                    SetScrollPos(scrollPos_ + GetScrollPage());
                    return;
                case VK_END:
                    SetScrollPos(9999);
                    return;
                case VK_HOME:
                    SetScrollPos(0);
                    return;
                case VK_UP:
                    SetScrollPos(scrollPos_ - GetScrollLine());
                    return;
                case VK_DOWN:
                    SetScrollPos(scrollPos_ + GetScrollLine());
                    return;
                default:
                    break;
            }
        }
    }
    CUIControl::HandleEvent(event);
}

void CUIContainer::SetAttribute(const wchar_t* name, const wchar_t* value) {
    // wcscmp and _wtoi need real strings, so a null on either side is ignored. Names match
    // exactly, including case, and unknown ones go on to the base class.
    if (!name || !value) return;
    if (std::wcscmp(name, L"inset") == 0) {
        const int n = _wtoi(value);
        SetInsetXY(n, n);
    } else if (std::wcscmp(name, L"padding") == 0) {
        SetPadding(_wtoi(value));
    } else if (std::wcscmp(name, L"width") == 0) {
        SetWidth(_wtoi(value));
    } else if (std::wcscmp(name, L"height") == 0) {
        SetHeight(_wtoi(value));
    } else if (std::wcscmp(name, L"scrollbar") == 0) {
        // Only the exact text TRUE enables the bar; "true" or "1" disables it.
        EnableScrollBar(std::wcscmp(value, L"TRUE") == 0);
    } else {
        CUIControl::SetAttribute(name, value);
    }
}

const wchar_t* CUIContainer::GetTypeName() const {
    return L"ContainerUI";
}

SIZE CUIContainer::Measure(int, int) {
    return SIZE{width_, height_};
}

void CUIContainer::Paint(HDC dc, const RECT& paintRect) {
    if (!Overlaps(paintRect, pos_)) return;
    // A child that is only partly inside is still asked to paint, so the clip is what keeps its
    // drawing within the container.
    ScopedClipRect clip(dc, pos_);
    if (scrollBar_ && scrollBar_->IsVisible()) scrollBar_->Paint(dc, paintRect);
    // First to last: later children cover earlier ones, as in the hit test.
    for (int i = 0; i < children_.GetSize(); ++i) {
        auto* child = static_cast<CUIControl*>(children_[i]);
        if (!child->IsVisible()) continue;
        const RECT childPos = child->GetPos();
        // The second test skips children scrolled out of view: in a container spanning 0 to 100
        // vertically, a child starting at 120 is not painted even when paintRect reaches it.
        if (Overlaps(childPos, paintRect) && Overlaps(childPos, pos_)) child->Paint(dc, paintRect);
    }
}

void CUIContainer::SetInset(int left, int top, int right, int bottom) {
    inset_ = RECT{left, top, right, bottom};
}

void CUIContainer::SetInsetXY(int x, int y) {
    SetInset(x, y, x, y);
}

void CUIContainer::SetPadding(int padding) {
    padding_ = padding;
}

void CUIContainer::SetWidth(int width) {
    width_ = width;
}

void CUIContainer::SetHeight(int height) {
    height_ = height;
}

// When false, RemoveAll forgets the children without deleting them and Remove refuses to work, so
// the children must be freed elsewhere.
void CUIContainer::SetAutoDestroy(bool autoDestroy) {
    autoDestroy_ = autoDestroy;
}

// The start index is clamped, so -1 begins at 0. A forward search stops at the end with -1, while
// a backward one that finds nothing searches forward from 0. With only child 3 selectable, going
// backward from 1 tries 1 and 0, then returns 3. The forward branch does not recurse, so this
// ends.
int CUIContainer::FindSelectable(int start, bool forward) const {
    const int count = children_.GetSize();
    if (count == 0) return -1;
    if (start < 0) start = 0;
    if (start > count - 1) start = count - 1;
    auto selectable = [this](int i) {
        auto* child = static_cast<CUIControl*>(children_[i]);
        return child->FindInterface(L"ListItem") && child->IsVisible() && child->IsEnabled();
    };
    if (forward) {
        for (int i = start; i < count; ++i) {
            if (selectable(i)) return i;
        }
        return -1;
    }
    for (int i = start; i >= 0; --i) {
        if (selectable(i)) return i;
    }
    return FindSelectable(0, true);
}

int CUIContainer::GetScrollPos() const {
    return scrollPos_;
}

int CUIContainer::GetScrollPage() const {
    return scrollBar_ ? scrollBar_->GetPageSize() : 40;
}

int CUIContainer::GetScrollLine() const {
    return scrollBar_ ? scrollBar_->GetLineSize() : 1;
}

// Either pointer may be null. Without a bar the range is 0 to 0, which makes SetScrollPos settle
// on 0 whatever it is asked for.
void CUIContainer::GetScrollRange(int* minimum, int* maximum) const {
    int low = 0, high = 0;
    if (scrollBar_) scrollBar_->GetScrollRange(&low, &high);
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

void CUIContainer::SetScrollPos(int pos) {
    int low = 0, high = 0;
    GetScrollRange(&low, &high);
    // The lower limit is applied last and wins if the range is ever inverted.
    if (pos > high) pos = high;
    if (pos < low) pos = low;
    if (scrollBar_) {
        scrollBar_->SetScrollPos(pos);
        // The position is read back so that scrollPos_ holds what the bar really kept.
        scrollPos_ = scrollBar_->GetScrollPos();
    } else {
        scrollPos_ = pos;
    }
    // The rectangle is unchanged; the call is made for its side effect of placing the children
    // with the new scrollPos_.
    SetPos(pos_);
    Invalidate();
}

// Sets the flag and returns to the top, nothing more. The bar itself is created in
// ProcessScrollBar, once the content proves taller than its rectangle.
void CUIContainer::EnableScrollBar(bool enable) {
    if (enable == scrollBarEnabled_) return;
    scrollBarEnabled_ = enable;
    scrollPos_ = 0;
}

void CUIContainer::ProcessScrollBar(RECT rect, int contentHeight, int lineStep) {
    // A layout that calls this from its SetPos is laid out again at the end; the
    // nested call that this makes does nothing, so the recursion stops there.
    if (processingScrollBar_) return;
    processingScrollBar_ = true;
    const int height = rect.bottom - rect.top;
    if (contentHeight > height && scrollBarEnabled_ && !scrollBar_) {
        scrollBar_ = new CUIVScrollBar();
        // Add makes the bar the last child, so it is owned and attached like the others, painted
        // above them and visited first.
        Add(scrollBar_);
        SetPos(pos_);
    }
    if (scrollBar_) {
        const int barWidth = scrollBar_->Measure(0, height).cx;
        // The bar starts at rect.right, outside the content: a rect ending at 300 and a bar 16
        // wide give 300 to 316. A layout that wants the bar inside itself must pass a narrower
        // rect.
        scrollBar_->SetPos(RECT{rect.right, rect.top, rect.right + barWidth, rect.bottom});
        if (contentHeight < 0) {
            contentHeight = 0;
            SetScrollPos(0);
        }
        int low = 0, high = 0;
        scrollBar_->GetScrollRange(&low, &high);
        if (contentHeight != high) {
            scrollBar_->SetScrollRange(0, contentHeight);
            scrollBar_->SetPageSize(height);
            scrollBar_->SetLineSize(lineStep);
        }
        const int page = scrollBar_->GetPageSize();
        // Pulls the view back when the content has shrunk. With a page of 400, position 300 and
        // content now 600, 300 + 400 passes the end, so the position becomes 200.
        if (scrollBar_->GetScrollPos() + page > contentHeight && contentHeight - page >= 0) {
            SetScrollPos(contentHeight - page);
        }
        // Remove deletes the bar and nulls scrollBar_, so code after this point must not use the
        // bar without testing it again.
        if (page >= contentHeight) Remove(scrollBar_);
    }
    SetPos(pos_);
    processingScrollBar_ = false;
}

CUIControl* CUIContainer::GetItem(int index) const {
    if (index < 0 || index >= children_.GetSize()) return nullptr;
    return static_cast<CUIControl*>(children_[index]);
}

int CUIContainer::GetCount() const {
    return children_.GetSize();
}

// Ownership passes to the container, so control must come from new and be added once. Before a
// manager exists the child is only stored; AttachManager reaches it later.
BOOL CUIContainer::Add(CUIControl* control) {
    if (!control) return FALSE;
    if (manager_) {
        manager_->AttachSubtree(control, this);
        manager_->InvalidateAll();
    }
    return children_.Add(control);
}

void CUIContainer::AfterChildrenChanged() {
    if (!manager_) return;
    manager_->ResetNameMap();
    manager_->InvalidateAll();
}

// Fails for a control that is not a direct child. The manager's name map is reset and the array
// entry dropped before the delete, so neither still refers to the control while its destructor
// runs. After TRUE the caller's pointer is dead.
BOOL CUIContainer::Remove(CUIControl* control) {
    if (!autoDestroy_) return FALSE;
    const int index = children_.Find(control);
    if (index < 0) return FALSE;
    AfterChildrenChanged();
    if (control == scrollBar_) scrollBar_ = nullptr;
    children_.Remove(index);
    delete control;
    return TRUE;
}

void CUIContainer::RemoveAll() {
    if (autoDestroy_) {
        for (int i = 0; i < children_.GetSize(); ++i) delete static_cast<CUIControl*>(children_[i]);
    }
    // Needs no delete of its own: the bar is one of the children handled by the loop.
    scrollBar_ = nullptr;
    children_.Empty();
    scrollPos_ = 0;
    AfterChildrenChanged();
}
