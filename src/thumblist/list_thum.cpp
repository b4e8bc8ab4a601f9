// Window, settings, content and message dispatch of the thumbnail list.
#include "thumblist/list_thum.h"

#include <windowsx.h>

#include <new>
#include <utility>

#include "thumblist/scroll_kit.h"

namespace {

constexpr wchar_t kClassName[] = L"RecItemThumbList";
constexpr wchar_t kWindowText[] = L"MyListCtrl";

// Finds the module that contains this function, so the window class belongs to the right one
// whether the code sits in the program or in a DLL. The reference count is left alone, so there is
// nothing to release.
HINSTANCE CodeModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&CodeModule), &module);
    return module;
}

}  // namespace

CListThum::CListThum() = default;

CListThum::~CListThum() {
    // The window must not outlive the object its procedure talks to.
    if (wnd_ && ::IsWindow(wnd_)) ::DestroyWindow(wnd_);
}

// Only the size of the rectangle counts: 10, 10, 110, 90 gives a cell of 100 by 80. Entries get
// their cell when they are appended, and this call does not move those already in the list.
void CListThum::SetItemRect(int left, int top, int right, int bottom) {
    layout_.cellWidth = right - left;
    layout_.cellHeight = bottom - top;
}

void CListThum::SetItemSpace(int horizontal, int vertical) {
    layout_.gapX = horizontal;
    layout_.gapY = vertical;
}

void CListThum::SetColumnCount(int n) {
    layout_.columns = n;
}

bool CListThum::SetBkColor(COLORREF colour) {
    background_ = colour;
    return true;
}

// A null skin keeps the earlier one, yet both sizes are taken. Create composes the skin and hands
// the sizes to the scroll kit; this method does neither, so call it first.
void CListThum::SetScrollSkin(Gdiplus::Image* skin, int barWidth, int arrowLength) {
    if (skin) skin_ = ClonePicture(skin);
    barWidth_ = barWidth;
    arrowLength_ = arrowLength;
}

void CListThum::SetOverlayRect(int left, int top, int right, int bottom) {
    overlayRect_ = RECT{left, top, right, bottom};
}

void CListThum::SetOverlayImage(Gdiplus::Image* picture) {
    if (picture) overlayPicture_ = ClonePicture(picture);
}

// The id argument is ignored and the child gets kControlId. Returns false when the window cannot
// be created.
bool CListThum::Create(const RECT& rect, HWND parent, UINT_PTR /*unused*/, int kitFlags) {
    const HINSTANCE module = CodeModule();
    WNDCLASSEXW existing{sizeof(existing)};
    // The class stays registered after a list is gone, so a later list finds it here. A failed
    // registration is not checked separately: it shows up as a failed window creation.
    if (!::GetClassInfoExW(module, kClassName, &existing)) {
        WNDCLASSEXW wc{sizeof(wc)};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        wc.lpfnWndProc = &CListThum::WindowProc;
        wc.hInstance = module;
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kClassName;
        ::RegisterClassExW(&wc);
    }
    // The last argument carries the object to WM_NCCREATE, where WindowProc stores wnd_; the calls
    // below can therefore rely on wnd_ once this returns a window.
    const HWND wnd = ::CreateWindowExW(0, kClassName, kWindowText, WS_CHILD | WS_VISIBLE | WS_VSCROLL, rect.left,
                                       rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlId)), module, this);
    if (!wnd) return false;

    ComposeScrollSkin();

    scrollkit::Attach(wnd_, kitFlags);
    scrollkit::SetBarStyle(wnd_, SB_VERT, scrollkit::kStyleCustomDraw);
    scrollkit::SetArrowLength(wnd_, SB_VERT, arrowLength_);
    scrollkit::SetBarWidth(wnd_, SB_VERT, barWidth_);
    scrollkit::SetMinThumbSize(wnd_, SB_VERT, 2);
    scrollkit::ShowBar(wnd_, SB_VERT, true);
    scrollkit::EnableArrows(wnd_, SB_VERT, ESB_ENABLE_BOTH);
    // The WM_SIZE sent during creation set the range before the kit was attached, so it is set
    // again now. This also covers entries added before the window existed.
    UpdateScrollInfo();
    return true;
}

// The list keeps ownership. The pointer survives later appends, because each entry has its own
// allocation, but not SetItems or DeleteAllItems.
const ThumbItem* CListThum::GetItem(int index) const {
    if (index < 0 || index >= GetItemCount()) return nullptr;
    return items_[index].get();
}

// Position and cell come from the count before the push, so the first entry gets position 0.
// Content size, scroll bar and screen are left to the caller, which can then update them once for
// a whole batch.
bool CListThum::AppendEntry(std::unique_ptr<ThumbItem> item) {
    try {
        item->position = GetItemCount();
        item->cell = layout_.CellFor(item->position);
        items_.push_back(std::move(item));
        return true;
    } catch (const std::bad_alloc&) {
        return false;  // `item` still owns the half-built entry and frees it
    }
}

void CListThum::SetItems(std::vector<ThumbItem>&& items) {
    // Emptied without telling the bar and the screen: both are updated once below.
    items_.clear();
    scrollY_ = 0;
    try {
        // If this allocation fails the list ends up empty; a failure further on keeps the entries
        // appended so far.
        items_.reserve(items.size());
        for (ThumbItem& source : items) {
            if (!AppendEntry(std::make_unique<ThumbItem>(std::move(source)))) break;
        }
    } catch (const std::bad_alloc&) {
        // Keep what was appended; the list stays consistent.
    }
    // The owner may hand over an entry marked selected: the arrow keys go on from it.
    selected_ = -1;
    // Stops at the first marked entry: with marks at 2 and 5, selected_ becomes 2.
    for (int i = 0; i < GetItemCount() && selected_ < 0; ++i) {
        if (items_[i]->state == kThumbSelected) selected_ = i;
    }
    UpdateContentSize();
    UpdateScrollInfo();
    InvalidateAll();
}

// Builds separate entries with their own cloned pictures, then hands them to the moving overload,
// which does the rest.
void CListThum::SetItems(const std::vector<ThumbItem>& items) {
    std::vector<ThumbItem> copies;
    try {
        copies.reserve(items.size());
        for (const ThumbItem& source : items) {
            ThumbItem& copy = copies.emplace_back();
            copy.picture = ClonePicture(source.picture.get());
            copy.extraPicture = ClonePicture(source.extraPicture.get());
            copy.text1 = source.text1;
            copy.text2 = source.text2;
            copy.text3 = source.text3;
            copy.tag = source.tag;
            copy.SetCaption(source.caption);
            copy.state = source.state;
            copy.overlayState = source.overlayState;
        }
    } catch (const std::bad_alloc&) {
        // Keep what was copied; the list stays consistent.
    }
    // The move picks the other overload; without it this call would choose this same function and
    // recurse without end.
    SetItems(std::move(copies));
}

// Adds one entry at the end, leaving scroll position and selection as they are. Returns false when
// memory runs out, with the list unchanged.
bool CListThum::AddItem(const wchar_t* caption, UINT_PTR tag, Gdiplus::Image* picture, Gdiplus::Image* extraPicture,
                        const std::wstring& text1, const std::wstring& text2, const std::wstring& text3) {
    try {
        auto item = std::make_unique<ThumbItem>();
        item->SetCaption(caption);
        item->tag = tag;
        item->picture = ClonePicture(picture);
        item->extraPicture = ClonePicture(extraPicture);
        item->text1 = text1;
        item->text2 = text2;
        item->text3 = text3;
        if (!AppendEntry(std::move(item))) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The content size goes first, since UpdateScrollInfo derives the range from it.
    UpdateContentSize();
    UpdateScrollInfo();
    InvalidateAll();
    return true;
}

bool CListThum::DeleteAllItems() {
    items_.clear();
    scrollY_ = 0;
    UpdateContentSize();
    UpdateScrollInfo();
    InvalidateAll();
    return true;
}

// Takes a share in the picture instead of cloning it. The picture is stored even when nothing is
// repainted, so it is there for the next paint.
void CListThum::SetItemPicture(int index, std::shared_ptr<Gdiplus::Image> picture) {
    if (index < 0 || index >= GetItemCount()) return;
    items_[index]->picture = std::move(picture);
    if (!wnd_ || !::IsWindowVisible(wnd_)) return;
    const RECT& cell = items_[index]->cell;
    // Cells are in content coordinates. With scrollY_ 100 and a client height of 300 the view
    // covers 100 to 400, so a cell ending at 100 or starting at 400 is skipped.
    if (cell.bottom <= scrollY_ || cell.top >= scrollY_ + clientHeight_) return;
    Repaint(index);
}

int CListThum::CellsPerScreen() const {
    const int pitch = layout_.PitchY();
    if (pitch <= 0 || clientHeight_ <= 0) return 0;
    // Rows are rounded up so that a partly visible one counts: height 250 and pitch 100 give 349 /
    // 100 = 3 rows, or 12 cells with 4 columns.
    return (clientHeight_ + pitch - 1) / pitch * layout_.Columns();
}

void CListThum::UpdateContentSize() {
    const int count = GetItemCount();
    contentHeight_ = layout_.ContentHeight(count);
    // With less than one full row the width keeps its earlier value: given 4 columns, 3 entries
    // leave it alone and 4 set it.
    if (count >= layout_.Columns()) contentWidth_ = layout_.ContentWidth();
}

void CListThum::UpdateScrollInfo() {
    // Entries may be set before the window exists; Create calls this again once it does.
    if (!wnd_) return;
    SCROLLINFO info{sizeof(info)};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // Content 1000 high in a client 300 high gives a range of 0 to 1000 with a page of 300.
    // Content that fits gives an empty range.
    info.nMax = clientHeight_ < contentHeight_ ? contentHeight_ : 0;
    info.nPage = static_cast<UINT>(clientHeight_ > 0 ? clientHeight_ : 0);
    info.nPos = scrollY_;
    scrollkit::SetScrollInfo(wnd_, SB_VERT, info, true);
}

void CListThum::InvalidateAll() {
    // Never with a null window: that would invalidate every window on the desktop.
    if (wnd_) ::InvalidateRect(wnd_, nullptr, TRUE);
}

// Posting returns at once, so whatever lParam points to must still be valid when the parent gets
// to it. Sending waits for the parent's handler, which may call back into the list before this
// returns.
void CListThum::Notify(UINT msg, WPARAM wParam, LPARAM lParam, bool post) {
    const HWND parent = ::GetParent(wnd_);
    if (!parent) return;
    if (post)
        ::PostMessageW(parent, msg, wParam, lParam);
    else
        ::SendMessageW(parent, msg, wParam, lParam);
}

LRESULT CALLBACK CListThum::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<CListThum*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set this early because handlers such as WM_SIZE already use wnd_ while CreateWindowExW
        // is still running.
        self->wnd_ = wnd;
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CListThum*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE or after WM_NCDESTROY have no object and get the
    // default processing.
    if (!self) return ::DefWindowProcW(wnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        ::SetWindowLongPtrW(wnd, GWLP_USERDATA, 0);
        // With wnd_ null the destructor has no window left to destroy, and UpdateScrollInfo and
        // InvalidateAll do nothing. The object itself stays with its owner.
        self->wnd_ = nullptr;
        return ::DefWindowProcW(wnd, msg, wParam, lParam);
    }
    // Nothing may unwind through the system's dispatcher.
    try {
        return self->HandleMessage(msg, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT CListThum::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Unpacked for every message but meaningful only for the mouse ones. The signed macros keep
    // coordinates left of or above the client area negative.
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
        case WM_SIZE:
            clientWidth_ = LOWORD(lParam);
            clientHeight_ = HIWORD(lParam);
            UpdateScrollInfo();
            return Default(msg, wParam, lParam);
        case WM_PAINT: {
            {
                platform::ScopedPaint paint(wnd_);
                Paint(paint.Dc(), -1);
            }
            // The update region is validated: the default processing would only
            // begin and end an empty paint once more.
            return 0;
        }
        case WM_ERASEBKGND:
            // Claims the background is already erased, so the system does not fill it with the
            // class brush before each paint, which would flicker.
            return 1;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // The kit asks for the bar's parts to be drawn through this notification, and the
            // drawing result goes back to it as the answer.
            if (header && header->code == scrollkit::kCustomDrawCode) return DrawScrollPart(header);
            return Default(msg, wParam, lParam);
        }
        case WM_KEYDOWN:
            if (wParam == VK_LEFT || wParam == VK_UP || wParam == VK_RIGHT || wParam == VK_DOWN)
                OnArrowKey(static_cast<UINT>(wParam));
            return Default(msg, wParam, lParam);
        case WM_VSCROLL:
        case WM_HSCROLL: {
            const int request = LOWORD(wParam);
            // Lets through the line, page and thumb requests, 0 to 5; SB_TOP, SB_BOTTOM and
            // SB_ENDSCROLL are dropped.
            if (request > SB_THUMBTRACK) return 0;
            const int thumbPos = HIWORD(wParam);
            // A horizontal SB_THUMBPOSITION ends here, so OnHScroll sees thumb drags only as
            // SB_THUMBTRACK.
            if (msg == WM_VSCROLL)
                OnVScroll(request, thumbPos);
            else if (request == SB_THUMBPOSITION)
                return 0;
            else
                OnHScroll(request, thumbPos);
            return Default(msg, wParam, lParam);
        }
        case WM_MOUSEMOVE:
            OnPointerMove(msg, wParam, pt);
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftDown(pt);
            return 0;
        case WM_LBUTTONUP:
            OnLeftUp(pt);
            return 0;
        // CS_DBLCLKS makes the second press of a double click arrive here instead of as
        // WM_LBUTTONDOWN, so OnLeftDown does not run for it.
        case WM_LBUTTONDBLCLK:
            OnDoubleClick(pt);
            return 0;
        case WM_RBUTTONDOWN:
            OnRightDown(pt);
            return 0;
        case WM_MOUSEWHEEL:
            // The delta is signed: 120 for a notch away from the user, -120 for one towards them.
            // Default processing is skipped because it would pass the wheel on to the parent.
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_MOUSELEAVE:
            OnLeave();
            return 0;
        default:
            return Default(msg, wParam, lParam);
    }
}
