/*
 * Sorts a control id by range: champion page ids first, then plan page ids with their two
 * exceptions, and nullopt for the rest.
 */
#include "mainwindow/page_visibility.h"

#include "mainwindow/control_ids.h"

namespace mainwindow {

std::optional<bool> VisibleOnPage(int id, Page page) {
    const bool champions = page == Page::Champions;
    if (id >= kChampionHeader && id <= kLastChampionPageControl) return champions;
    if (id >= kBackButton && id <= kLastControl) {
        if (IsItemDetailLabel(id) || IsSlotRemoveButton(id)) return false;
        return !champions;
    }
    return std::nullopt;
}

}  // namespace mainwindow
