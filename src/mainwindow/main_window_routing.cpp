// The main window's message handlers and the routing of its controls'
// notifications to the operations of the two pages.
#include <windowsx.h>

#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/window_geometry.h"
#include "platform/scoped_win.h"
#include "thumblist/list_thum.h"

namespace mainwindow {
namespace {

// The GET_ macros keep the sign, so coordinates left of or above the primary monitor stay
// negative, where LOWORD would turn -5 into 65531. Nothing is converted: the result is in whatever
// coordinates the message carries.
POINT ClientPoint(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

void CDlgRedefineItem::Notify(UINotification& notification) {
    if (!notification.sender) return;
    const int id = notification.sender->GetID();
    if (notification.type == NotifyClick)
        OnClick(id, notification.sender);
    else if (notification.type == NotifyLinkClick)
        OnLinkClick(id, notification.sender);
}

// The first matching branch wins, so single ids and ranges are tested in this order, and an id
// that matches none is ignored. Range branches pass the id on, because the operation works out
// from it which filter, plan or slot was meant.
void CDlgRedefineItem::OnClick(int id, CUIControl* sender) {
    if (id == kCloseButton) {
        CloseApp();
    } else if (id == kWithPlansTab || id == kAllChampionsTab) {
        // Switching tabs starts over with every type.
        TypeFilterClicked(kAllTypesFilter);
    } else if (id == kBackButton) {
        LeavePlanPage();
    } else if (IsTypeFilter(id)) {
        TypeFilterClicked(id);
    } else if (id >= kFirstItemCategory && id <= kLastItemCategory) {
        SelectItemCategory(id);
    } else if (id >= kFirstItemTagFilter && id <= kLastItemTagFilter) {
        SelectItemTagFilter(id);
    } else if (id >= kDefaultBuildSource && id <= kMyPlansSource) {
        PlanSourceClicked(id);
    } else if (id >= kFirstPlanTab && id <= kLastPlanTab) {
        PlanTabClicked(id);
    } else if (id >= kFirstDeletePlanButton && id <= kLastDeletePlanButton) {
        ConfirmDeletePlan(id);
    } else if (IsSlotRemoveButton(id)) {
        RemoveSlotItem(id);
    } else if (id == kNewPlanButton) {
        NewPlan();
    } else if (id == kSaveButton) {
        SaveShownPlan();
    } else if (id == kRevertButton) {
        RevertShownPlan();
    } else if (id == kApplyButton) {
        ApplyShownPlan();
    }
}

void CDlgRedefineItem::OnLinkClick(int id, CUIControl* sender) {
    if (IsSlotLabel(id)) {
        // What a slot shows is the plan editor's, not the label's.
        ItemLinkClicked(planEditor_.SlotItem(SlotOf(id)));
    } else if (id >= kFirstBuildsIntoLabel && id <= kLastItemDetailLabel) {
        // A detail label carries its item's id as user data, the same value the right-click menu
        // reads.
        ItemLinkClicked(static_cast<int32_t>(sender->GetUserData()));
    } else if (id == kHintLabel) {
        LinkToMyPlans();
    } else if (id == kChampionSearchClear || id == kItemSearchClear) {
        // The field is emptied and keeps (or takes) the keyboard, ready for the next query.
        ClearSearch(id == kChampionSearchClear ? Page::Champions : Page::Plans);
        FocusSearchField();
    }
}

LRESULT CDlgRedefineItem::OnNcHitTest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL&) {
    const LRESULT hit = DefWindowProc(msg, wParam, lParam);
    // Borders, the system's buttons and the like keep the system's answer; only client hits can
    // become caption.
    if (hit != HTCLIENT) return hit;
    // A hit test carries screen coordinates, so the point must be converted before it is compared
    // with the client rectangle.
    POINT point = ClientPoint(lParam);
    ::ScreenToClient(Handle(), &point);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The message holds no button state, so it is read live; the high bit means down at this
    // moment.
    const bool leftDown = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    // A press in the strip counts as one on a title bar, so the system moves the window. With the
    // button up the strip stays client area and goes on receiving ordinary mouse moves.
    return InCaptionStrip(client, point) && leftDown ? HTCAPTION : hit;
}

LRESULT CDlgRedefineItem::OnItemsReady(UINT, WPARAM, LPARAM, BOOL&) {
    // StopForClosing sets stopping_ before it stops the workers, and a report already in the queue
    // can still arrive afterwards; it must not touch the pages then.
    if (!stopping_) ItemsReadyToShow();
    return 0;
}

LRESULT CDlgRedefineItem::OnHeroesReady(UINT, WPARAM, LPARAM, BOOL&) {
    if (!stopping_) ChampionsReadyToShow();
    return 0;
}

LRESULT CDlgRedefineItem::OnThumbDrag(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    StartItemDrag(wParam, lParam);
    return 0;
}

LRESULT CDlgRedefineItem::OnItemDrop(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    DropItem(wParam, lParam);
    return 0;
}

LRESULT CDlgRedefineItem::OnThumbAction(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    // wParam is the item id and lParam the add command: 0 from the grid, or a menu command posted
    // by OnCommand. AddBlockOfCommand gives its block, for example 32790 - 32788 - 1 = 1.
    AddItemToPlan(static_cast<int>(wParam), static_cast<int>(lParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnThumbClick(UINT, WPARAM wParam, LPARAM, BOOL&) {
    // Both lists report clicks with this one message, so the page on show decides whether wParam
    // is taken as a champion or an item.
    if (CurrentPage() == Page::Champions)
        ChampionChosen(wParam);
    else
        ItemChosen(wParam);
    return 0;
}

LRESULT CDlgRedefineItem::OnFollowChampion(UINT, WPARAM, LPARAM, BOOL&) {
    if (!stopping_) FollowChampionSelect();
    return 0;
}

LRESULT CDlgRedefineItem::OnEditKilledFocus(UINT, WPARAM, LPARAM, BOOL&) {
    SearchFieldFocused(false);
    return 0;
}

LRESULT CDlgRedefineItem::OnThumbHover(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    // An id that FindItem does not know hides the tooltip, so this message can both show and hide
    // it.
    ShowItemTip(wParam, lParam);
    return 0;
}

LRESULT CDlgRedefineItem::OnMouseMove(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    if (CurrentPage() == Page::Plans) PointerOverPlanPage(wParam, ClientPoint(lParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnLeftButtonDown(UINT, WPARAM, LPARAM lParam, BOOL&) {
    PressOnPlanPage(ClientPoint(lParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnRightButtonDown(UINT, WPARAM, LPARAM lParam, BOOL&) {
    RightButtonOnPlanPage(ClientPoint(lParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnLeftDoubleClick(UINT, WPARAM, LPARAM lParam, BOOL&) {
    DoubleClickOnPlanPage(ClientPoint(lParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnThumbMenu(UINT, WPARAM wParam, LPARAM, BOOL&) {
    OpenItemMenu(static_cast<int>(wParam));
    return 0;
}

LRESULT CDlgRedefineItem::OnPaint(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    // Recipe lines belong to the item grid's view; without it the paint is left unhandled and goes
    // on to the frame's ordinary handling.
    if (!itemGrid_ || !::IsWindowVisible(itemGrid_->GetHwnd())) {
        handled = FALSE;
        return 0;
    }
    // The frame paints the controls first and validates the window; the recipe
    // lines then go over them, so that no repaint of a label wipes them out.
    LRESULT result = 0;
    // Called directly instead of through handled = FALSE, because control has to come back here
    // after the controls are painted.
    CSkinFrame::ProcessWindowMessage(Handle(), msg, wParam, lParam, result, 0);
    // The update region is already empty, so BeginPaint would give a DC clipped to nothing; this
    // one can draw over the client area.
    platform::ScopedGetDc dc(Handle());
    DrawRecipeLines(dc.Get());
    return 0;
}

LRESULT CDlgRedefineItem::OnCommand(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    const UINT command = LOWORD(wParam);
    // Commands outside 32788 to 32793 are not the item menu's and are passed on.
    if (command < kFirstAddItemCommand || command > kLastAddItemCommand) {
        handled = FALSE;
        return 0;
    }
    ::PostMessageW(Handle(), WM_THUMB_ACTION, static_cast<WPARAM>(menuItemId_), static_cast<LPARAM>(command));
    // The menu command names no item, so the posted message takes the one OpenItemMenu stored;
    // menu and grid adds then both run through OnThumbAction.
    return 0;
}

}  // namespace mainwindow
