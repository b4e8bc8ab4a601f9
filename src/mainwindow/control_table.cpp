#include "mainwindow/control_table.h"

#include "mainwindow/champion_filter.h"
#include "mainwindow/champion_header_text.h"
#include "mainwindow/control_ids.h"

namespace mainwindow {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreyedText = 0x8D7B70;
constexpr COLORREF kHeaderBlue = 0xB76800;

ControlSpec Button(int id, RECT rect, unsigned picture) {
    ControlSpec spec;
    spec.id = id;
    spec.kind = ControlKind::Button;
    spec.rect = rect;
    spec.picture = picture;
    return spec;
}

ControlSpec Label(int id, RECT rect) {
    ControlSpec spec;
    spec.id = id;
    spec.kind = ControlKind::Label;
    spec.rect = rect;
    return spec;
}

void SetColors(ControlSpec& spec, COLORREF normal, COLORREF hot, COLORREF pushed, COLORREF disabled) {
    spec.hasTextColors = true;
    spec.textColors[0] = normal;
    spec.textColors[1] = hot;
    spec.textColors[2] = pushed;
    spec.textColors[3] = disabled;
}

void SetTextColor(ControlSpec& spec, COLORREF color) {
    spec.hasTextColors = true;
    spec.textColors[0] = color;
}

void SetTab(ControlSpec& spec, int groupFirst, int groupLast) {
    spec.checkKind = 1;
    spec.groupFirst = groupFirst;
    spec.groupLast = groupLast;
}

// A hidden label whose picture is one link: item details and plan slots.
ControlSpec ItemPictureLabel(int id, RECT rect, COLORREF outer, COLORREF inner) {
    ControlSpec spec = Label(id, rect);
    spec.pictureIsLink = true;
    spec.outerBorder = outer;
    spec.innerBorder = inner;
    spec.hidden = true;
    return spec;
}

void AddChampionPage(std::vector<ControlSpec>& specs) {
    ControlSpec header = Label(kChampionHeader, RECT{1, 26, 799, 95});
    header.picture = 333;
    specs.push_back(header);

    ControlSpec backdrop = Label(kChampionBackdrop, RECT{6, 94, 795, 594});
    backdrop.backColor = 0x251813;
    specs.push_back(backdrop);

    for (int i = 0; i < kTypeFilterCount; ++i) {
        // "all" is 55 wide at 10; the others follow 60 apart from 65 on.
        const int left = i == 0 ? 10 : (i == 1 ? 65 : 125 + 60 * (i - 2));
        ControlSpec filter = Button(kFirstTypeFilter + i, RECT{left, 70, left + 55, 86}, 0);
        filter.textString = TypeFilterString(i);
        filter.textFormat = L"<c #99b9cc>%s</c>";
        filter.checkKind = 2;
        filter.disabled = true;
        filter.checked = i == 0;
        specs.push_back(filter);
    }

    ControlSpec all = Button(kAllChampionsTab, RECT{1, 26, 125, 63}, 332);
    all.textString = 319;
    SetColors(all, kWhite, kWhite, kWhite, kGreyedText);
    SetTab(all, kWithPlansTab, kAllChampionsTab);
    all.checked = true;
    specs.push_back(all);

    ControlSpec withPlans = Button(kWithPlansTab, RECT{125, 26, 249, 63}, 332);
    withPlans.textString = 324;
    SetColors(withPlans, kWhite, kWhite, kWhite, kGreyedText);
    SetTab(withPlans, kWithPlansTab, kAllChampionsTab);
    specs.push_back(withPlans);
}

void AddItemBrowser(std::vector<ControlSpec>& specs) {
    constexpr int kTagLefts[] = {8, 89, 160, 231, 302, 363};
    for (int k = 0; k < 5; ++k) {
        ControlSpec tab = Button(kFirstItemTagFilter + k, RECT{kTagLefts[k], 63, kTagLefts[k + 1], 86}, 336);
        SetTab(tab, kFirstItemTagFilter, kLastItemTagFilter);
        SetColors(tab, 0xC59478, kWhite, kWhite, kGreyedText);
        specs.push_back(tab);
    }

    constexpr RECT kCategoryRects[] = {{10, 32, 68, 65},   {68, 32, 126, 65},  {126, 32, 177, 65},
                                       {177, 32, 235, 65}, {235, 32, 293, 65}, {291, 32, 361, 65}};
    constexpr const wchar_t* kCategoryTexts[] = {L"全部", L"防御", L"攻击", L"魔法", L"移动速度", L"工具"};
    for (int k = 0; k < 6; ++k) {
        ControlSpec tab = Button(kFirstItemCategory + k, kCategoryRects[k], 341);
        tab.text = kCategoryTexts[k];
        SetTab(tab, kFirstItemCategory, kLastItemCategory);
        SetColors(tab, 0xC59478, kWhite, kWhite, kGreyedText);
        tab.checked = k == 0;
        specs.push_back(tab);
    }

    for (int id = kFirstBuildsIntoLabel; id <= kLastBuildsIntoLabel; ++id) {
        const int k = id - kFirstBuildsIntoLabel;
        specs.push_back(ItemPictureLabel(id, RECT{10 + 32 * k, 397, 40 + 32 * k, 427}, 0x4B3129, kUnsetColor));
    }
    specs.push_back(ItemPictureLabel(kSelectedItemPicture, RECT{168, 460, 208, 500}, 0xB1704A, 0xB1704A));
    // Placeholders: the item browser moves them where the recipe tree needs them.
    for (int id = kFirstRecipeLabel; id <= kLastRecipeLabel; ++id) {
        const int k = id - kFirstBuildsIntoLabel;
        specs.push_back(ItemPictureLabel(id, RECT{80 + 30 * k, 491, 110 + 30 * k, 521}, 0x4B3129, kUnsetColor));
    }
}

void AddChampionHeader(std::vector<ControlSpec>& specs) {
    ControlSpec portrait = Label(kPortraitLabel, RECT{390, 46, 468, 124});
    portrait.hidden = true;
    specs.push_back(portrait);
    for (ControlSpec text :
         {Label(kCaptionLabel, RECT{480, 53, 700, 76}), Label(kTypeLineLabel, RECT{480, 96, 700, 116})}) {
        SetTextColor(text, kHeaderBlue);
        text.hidden = true;
        specs.push_back(text);
    }
}

void AddPlanEditor(std::vector<ControlSpec>& specs) {
    constexpr unsigned kSourceStrings[] = {343, 344, 353};
    for (int k = 0; k < 3; ++k) {
        ControlSpec source = Button(kDefaultBuildSource + k, RECT{385 + 80 * k, 142, 460 + 80 * k, 168}, 343);
        SetTab(source, kDefaultBuildSource, kDefaultBuildSource + 3);
        SetColors(source, 0xA5785D, kHeaderBlue, kWhite, 0x979797);
        source.textString = kSourceStrings[k];
        specs.push_back(source);
    }

    for (int k = 0; k < 4; ++k) {
        ControlSpec tab = Button(kFirstPlanTab + k, RECT{385 + 93 * k, 172, 475 + 93 * k, 194}, 362);
        SetTab(tab, kFirstPlanTab, kLastPlanTab);
        SetColors(tab, kWhite, kWhite, kWhite, kGreyedText);
        tab.textRect = RECT{385 + 93 * k, 173, 455 + 93 * k, 193};
        specs.push_back(tab);
        specs.push_back(Button(kFirstDeletePlanButton + k, RECT{457 + 93 * k, 174, 474 + 93 * k, 191}, 346));
    }

    for (int m = 0; m < kBlockRows; ++m) {
        ControlSpec row = Label(kFirstBlockRowLabel + m, RECT{393, 208 + 60 * m, 779, 262 + 60 * m});
        row.picture = 432;
        row.hasTextStyle = true;
        row.textStyle = DT_VCENTER;
        SetTextColor(row, 0xB45A25);
        row.lineGap = 10;
        row.hidden = true;
        specs.push_back(row);
        for (int n = 0; n < kSlotsPerRow; ++n) {
            specs.push_back(ItemPictureLabel(
                SlotLabelId(m, n), RECT{470 + 52 * n, 213 + 60 * m, 516 + 52 * n, 257 + 60 * m}, 0x4C3229, 0xA0A0A0));
            ControlSpec remove =
                Button(SlotRemoveButtonId(m, n), RECT{499 + 52 * n, 213 + 60 * m, 516 + 52 * n, 231 + 60 * m}, 342);
            remove.hidden = true;
            specs.push_back(remove);
        }
    }

    specs.push_back(Button(kNewPlanButton, RECT{755, 171, 777, 193}, 331));
    specs.push_back(Button(kSaveButton, RECT{720, 507, 782, 529}, 347));
    specs.push_back(Button(kRevertButton, RECT{660, 507, 712, 529}, 345));

    ControlSpec apply = Button(kApplyButton, RECT{690, 555, 790, 585}, 103);
    apply.textString = 348;
    SetColors(apply, kWhite, kWhite, kWhite, kGreyedText);
    apply.hidden = true;
    specs.push_back(apply);

    ControlSpec back = Button(kBackButton, RECT{380, 555, 470, 585}, 394);
    back.hidden = true;
    specs.push_back(back);
}

}  // namespace

unsigned TypeFilterString(int filterIndex) {
    return filterIndex == 0 ? 244 : TypeNameString(TypeCodeOfFilter(filterIndex));
}

std::vector<ControlSpec> ControlsBeforeLists() {
    std::vector<ControlSpec> specs;
    specs.push_back(Button(kCloseButton, RECT{748, 0, 800, 22}, 105));
    AddChampionPage(specs);
    AddItemBrowser(specs);
    AddChampionHeader(specs);
    AddPlanEditor(specs);
    return specs;
}

ControlSpec HintLineSpec() {
    ControlSpec hint = Label(kHintLabel, RECT{500, 286, 780, 301});
    SetTextColor(hint, kHeaderBlue);
    return hint;
}

}  // namespace mainwindow
