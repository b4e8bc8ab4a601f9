#include "dialogs/tip_placement.h"

#include <algorithm>

namespace dialogs {

POINT PlaceTip(const RECT& anchor, SIZE tip, const RECT& work) {
    POINT at{anchor.left, anchor.top};
    if (at.y + tip.cy > work.bottom) {
        // Above the item instead: its height lies between the anchor and the item's top.
        const LONG itemHeight = std::max<LONG>(0, anchor.bottom - anchor.top);
        const LONG above = anchor.top - itemHeight - tip.cy;
        // With no room there either, as low as the work area allows.
        at.y = above >= work.top ? above : work.bottom - tip.cy;
    }
    at.y = std::max<LONG>(work.top, std::min<LONG>(at.y, work.bottom - tip.cy));
    at.x = std::max<LONG>(work.left, std::min<LONG>(at.x, work.right - tip.cx));
    return at;
}

}  // namespace dialogs
