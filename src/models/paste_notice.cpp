/*
 * Words the outcome of a paste, looking at the refusal first so that the counts matter only for a
 * build that was read.
 */
#include "models/paste_notice.h"

namespace models {

std::wstring PasteNoticeText(const gamefiles::PastedBuild& build) {
    switch (build.refusal) {
        case gamefiles::PasteRefusal::TooLarge:
            return L"剪贴板中的内容太大，不是装备方案，未作修改。";
        case gamefiles::PasteRefusal::NotJson:
        case gamefiles::PasteRefusal::NotAnItemSet:
            return L"剪贴板中的内容不是装备方案（游戏的装备方案 JSON），未作修改。";
        case gamefiles::PasteRefusal::None:
            break;
    }
    if (build.taken == 0) return L"剪贴板中的装备方案里没有本版本认识的装备，未作修改。";
    std::wstring text = L"已粘贴 " + std::to_wstring(build.taken) + L" 件装备";
    // With 12 taken, 3 unknown and none left over, only this clause is added; the full stop comes
    // last, after whichever clauses apply.
    if (build.unknown > 0) text += L"，" + std::to_wstring(build.unknown) + L" 件未识别";
    if (build.leftOver > 0) text += L"，" + std::to_wstring(build.leftOver) + L" 件放不下";
    return text + L"。";
}

std::wstring ReplacedEditsNotice(const std::wstring& planName) {
    return L"“" + planName + L"”中未保存的修改已被替换，按 Ctrl+Z 可撤销。";
}

}  // namespace models
