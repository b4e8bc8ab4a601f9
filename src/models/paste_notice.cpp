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
    std::wstring text = L"已粘贴 " + std::to_wstring(build.taken) + L" 件装备";
    if (build.unknown > 0) text += L"，" + std::to_wstring(build.unknown) + L" 件未识别";
    if (build.leftOver > 0) text += L"，" + std::to_wstring(build.leftOver) + L" 件放不下";
    return text + L"。";
}

}  // namespace models
