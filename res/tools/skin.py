"""Every skin picture of Resources.dll by number: its size, layout, the window that
shows it, and the function that draws it."""
from dataclasses import dataclass
from typing import Callable

import skin_buttons as B
import skin_cells as C
import skin_panels as S


@dataclass(frozen=True)
class Picture:
    number: int
    kind: str  # resource type: "PNG" or "JPG"
    width: int
    height: int
    layout: str  # "picture", "4 frames", "4 frames x 2 rows", "3 x 6 grid", "nine-grid"
    role: str  # who shows it, in the user's words
    draw: Callable

    @property
    def frames(self):
        return 4 if self.layout.startswith("4 frames") else 1


SKIN = [
    Picture(102, "PNG", 344, 30, "4 frames", "push button: message box buttons, rename box cancel",
            lambda: B.push_button_strip(86, 30, B.SECONDARY)),
    Picture(103, "PNG", 400, 30, "4 frames", "main push button: apply to the game, rename box OK",
            lambda: B.push_button_strip(100, 30, B.PRIMARY)),
    Picture(104, "PNG", 56, 28, "4 frames x 2 rows", "check box glyphs (top unchecked, bottom checked): champion type filters",
            lambda: B.option_glyph_strip(round_glyph=False)),
    Picture(105, "PNG", 208, 22, "4 frames", "close button: main window corner, message box caption",
            B.close_strip),
    Picture(106, "PNG", 90, 90, "nine-grid", "dialog background with caption band: message box, rename box, drag ghost",
            S.dialog_background),
    Picture(112, "PNG", 51, 108, "3 x 6 grid", "scroll bar of the champion grid and the item grid",
            C.scroll_bar_skin),
    Picture(191, "PNG", 288, 91, "4 frames", "champion cell base (normal, hot, selected, disabled): champion grid",
            C.champion_cell_strip),
    Picture(330, "PNG", 648, 42, "4 frames", "item cell base (normal, hot, selected, disabled): item grid",
            C.item_cell_strip),
    Picture(331, "PNG", 88, 22, "4 frames", "add button: new plan, and the add button inside hot item cells",
            B.plus_strip),
    Picture(332, "PNG", 496, 37, "4 frames", "all champions / champions with plans tabs: champion page",
            lambda: B.tab_strip(124, 37, kind="header")),
    Picture(333, "PNG", 798, 69, "picture", "champion page header behind the tabs and type filters",
            S.champion_header),
    Picture(334, "PNG", 800, 600, "picture", "main window background (both pages)",
            S.main_background),
    Picture(336, "PNG", 284, 23, "4 frames", "item tag sub-filter tabs: plan page, item browser",
            lambda: B.tab_strip(71, 23, top_rounded=False)),
    Picture(338, "PNG", 30, 30, "nine-grid", "item tooltip background",
            S.tooltip_background),
    Picture(341, "PNG", 232, 33, "4 frames", "item category tabs: plan page, item browser",
            lambda: B.tab_strip(58, 33)),
    Picture(342, "PNG", 68, 18, "4 frames", "remove button on a filled plan slot",
            lambda: B.badge_cross_strip(17, 18, backed=True)),
    Picture(343, "PNG", 300, 26, "4 frames", "plan source tabs (default, recommended, my plans): plan page",
            lambda: B.underline_tab_strip(75, 26)),
    Picture(345, "PNG", 208, 22, "4 frames", "revert button (text drawn in): plan page",
            lambda: B.push_button_strip(52, 22, B.SECONDARY, label="还原")),
    Picture(346, "PNG", 68, 17, "4 frames", "delete button on a plan tab",
            lambda: B.badge_cross_strip(17, 17, backed=False)),
    Picture(347, "PNG", 248, 22, "4 frames", "save button (text drawn in): plan page",
            lambda: B.push_button_strip(62, 22, B.PRIMARY, label="保存")),
    Picture(351, "PNG", 56, 28, "4 frames x 2 rows", "radio button glyphs (top unchecked, bottom checked)",
            lambda: B.option_glyph_strip(round_glyph=True)),
    Picture(362, "PNG", 360, 22, "4 frames", "plan tabs: plan page",
            lambda: B.tab_strip(90, 22)),
    Picture(392, "PNG", 61, 63, "picture", "loading spinner (turned by the loading overlay)",
            C.spinner),
    Picture(393, "PNG", 800, 600, "picture", "loading overlay mask (translucent) over the main window",
            S.loading_mask),
    Picture(394, "PNG", 360, 30, "4 frames", "back to the champion page button (text drawn in): plan page",
            lambda: B.push_button_strip(90, 30, B.SECONDARY, label="  返回", glyph=B.back_arrow)),
    Picture(427, "PNG", 66, 66, "picture", "champion picture when the game folder lacks one: champion grid",
            C.default_champion_icon),
    Picture(432, "PNG", 386, 54, "picture", "block row background of the plan editor (five rows)",
            S.block_row),
    Picture(100, "JPG", 64, 64, "picture", "empty plan slot; also the drag ghost before the first drag",
            C.empty_slot),
]
