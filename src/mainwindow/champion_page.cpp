// The champion page: type filters and tabs, the champion grid, opening a
// champion on the plan page, and following champion select.
#include <utility>
#include <vector>

#include "catalogue/search_text.h"
#include "host/local_info.h"
#include "mainwindow/champion_header_text.h"
#include "mainwindow/control_ids.h"
#include "mainwindow/dlg_redefine_item.h"
#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/picture_slot.h"
#include "plans/plan_store.h"
#include "thumblist/list_thum.h"

namespace mainwindow {
namespace {

UINT_PTR TagOf(catalogue::ChampionInfo* champion) {
    return reinterpret_cast<UINT_PTR>(champion);
}

}  // namespace

void CDlgRedefineItem::TypeFilterClicked(int id) {
    TypeFilterChecks checks{};
    for (int i = 0; i < kTypeFilterCount; ++i) checks[i] = IsChecked(kFirstTypeFilter + i);
    checks = AfterTypeFilterClick(checks, id - kFirstTypeFilter);
    for (int i = 0; i < kTypeFilterCount; ++i) SetChecked(kFirstTypeFilter + i, checks[i]);
    FilterChampions();
    FillChampionGrid();
}

void CDlgRedefineItem::FilterChampions() {
    TypeFilterChecks checks{};
    for (int i = 0; i < kTypeFilterCount; ++i) checks[i] = IsChecked(kFirstTypeFilter + i);
    const bool everyone = !ControlById(kAllChampionsTab) || IsChecked(kAllChampionsTab);
    filteredChampions_ = FilterChampionTable(champions_, CheckedTypeCodes(checks), everyone);
}

void CDlgRedefineItem::FillChampionGrid(std::optional<UINT_PTR> selectTag) {
    if (!championGrid_) return;
    std::vector<ThumbItem> entries;
    entries.reserve(filteredChampions_.size());
    for (const auto& entry : filteredChampions_) {
        if (!catalogue::MatchesSearch(entry.second->searchText, championQuery_)) continue;
        ThumbItem& item = entries.emplace_back();
        item.SetCaption(entry.second->Name.c_str());
        item.tag = TagOf(entry.second);
        // A worker may still be writing pictures: take what is there now (shared,
        // as in the item grid).
        item.picture = ReadPicture(entry.second->picture);
    }
    MarkSelectedEntry(entries, selectTag);
    championGrid_->SetItems(std::move(entries));
    ShowSearchResult(Page::Champions);
}

void CDlgRedefineItem::ChampionsReadyToShow() {
    FilterChampions();
    // One fill rather than an add per champion: every add redraws the scroll bar of
    // the grid on the screen.
    FillChampionGrid();
    championsReady_ = true;
    FinishLoading();
}

void CDlgRedefineItem::ChampionChosen(WPARAM championTag) {
    // The tag came through a window message: take it only when it is one of ours.
    if (championTag != 0) {
        for (const auto& entry : champions_) {
            if (TagOf(entry.second.get()) == championTag) currentChampion_ = entry.second.get();
        }
    }
    if (!currentChampion_) return;
    ShowPage(Page::Plans);
    OpenChampion();
}

void CDlgRedefineItem::OpenChampion() {
    catalogue::ChampionInfo* champion = currentChampion_;
    if (!champion) return;
    // Its plans are read afresh; rewriting the section closes any gap between them.
    planEditor_.OpenChampion(champion);
    shownSlots_.reset();

    if (auto* portrait = static_cast<CUILabel*>(ControlById(kPortraitLabel))) {
        const std::optional<std::wstring> path = PortraitPath(GamePath(), champion->Key);
        if (!path || !portrait->LoadPictureFile(path->c_str())) portrait->SetPicture(nullptr);
        portrait->SetVisible(true);
    }
    if (CUIControl* caption = ControlById(kCaptionLabel)) {
        caption->SetText(ChampionCaptionMarkup(champion->Name).c_str());
        caption->SetVisible(true);
    }
    if (CUIControl* typeLine = ControlById(kTypeLineLabel)) {
        typeLine->SetText(ChampionTypeLine(champion->Type, [this](unsigned id) { return ResourceString(id); }).c_str());
        typeLine->SetVisible(true);
    }
    if (CUIControl* defaultBuild = ControlById(kDefaultBuildSource)) {
        defaultBuild->SetText(ResourceString(343).c_str());
        defaultBuild->SetVisible(true);
        SetChecked(kDefaultBuildSource, true);
    }
    if (CUIControl* recommended = ControlById(kRecommendedSource)) {
        recommended->SetText(ResourceString(344).c_str());
        recommended->SetVisible(true);
    }
    ShowPlanEditor();
    // Plans that could not be read or put in order are shown read only, and the player
    // is told why once on opening (and again when an edit is refused).
    if (planEditor_.PlansReadOnly()) ShowReadOnlyNotice();
}

void CDlgRedefineItem::BringToFront() {
    const HWND foreground = ::GetForegroundWindow();
    const DWORD foregroundThread = foreground ? ::GetWindowThreadProcessId(foreground, nullptr) : 0;
    const DWORD ownThread = ::GetCurrentThreadId();
    const bool attach = foregroundThread != 0 && foregroundThread != ownThread;
    if (attach) ::AttachThreadInput(ownThread, foregroundThread, TRUE);
    ::SetForegroundWindow(Handle());
    if (attach) ::AttachThreadInput(ownThread, foregroundThread, FALSE);
}

void CDlgRedefineItem::FollowChampionSelect() {
    // Before anything else: a drag in progress must not count its lifted item as removed.
    CancelItemDrag();
    BringToFront();
    if (!ConfirmUnsaved()) return;
    const std::wstring key = settings_.hostDirectory
                                 ? host::ReadSelectedChampion(*settings_.hostDirectory + L"LocalInfo.ini")
                                 : host::GetSelectedChampion();
    if (catalogue::ChampionInfo* picked = FindFilteredChampion(filteredChampions_, key)) currentChampion_ = picked;
    // A key that is not listed shows the champion that was open before, if any.
    if (!currentChampion_) return;
    ShowPage(Page::Plans);
    OpenChampion();
}

void CDlgRedefineItem::OpenFilteredChampion(const std::wstring& key) {
    catalogue::ChampionInfo* champion = FindFilteredChampion(filteredChampions_, key);
    if (!champion) return;
    currentChampion_ = champion;
    ShowPage(Page::Plans);
    OpenChampion();
}

void CDlgRedefineItem::LeavePlanPage() {
    if (!ConfirmUnsaved()) return;
    planEditor_.Leave();
    ShowPage(Page::Champions);
}

}  // namespace mainwindow
