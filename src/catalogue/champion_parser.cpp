/*
 * Parses two XML documents into champion records that the merge step later moves into the table.
 * Both parsers read a champion's attributes through one shared routine, but only the data set's
 * parser goes on to read builds. The elements belong to the parsed document, which is destroyed on
 * return, so what a record keeps has to be copied out first. A document that does not parse gives
 * an empty list, not an error.
 */
#include "catalogue/champion_parser.h"

#include <algorithm>

#include "catalogue/search_text.h"
#include "catalogue/text_conversion.h"
#include "catalogue/xml_reading.h"

namespace catalogue {
namespace {

// The position here is the line's index in ItemLines, so the order has to match the one BuildPlan
// documents.
constexpr const char* kLineElements[kPlanLines] = {"LineFirst", "LineSecond", "LineThird", "LineFourth", "LineFifth"};

// Reads the five line children (first of each name) into saved lines.
ItemLines ReadLines(const TiXmlElement& build) {
    ItemLines lines{};
    for (int line = 0; line < kPlanLines; ++line) {
        const TiXmlElement* element = build.FirstChildElement(kLineElements[line]);
        if (!element) continue;
        const std::vector<int32_t> ids = ReadCommaList(WideText(*element));
        // Ids past the sixth are dropped and missing ones stay 0: "1001,1004" fills slots 0 and 1
        // and leaves four empty.
        const size_t count = std::min(ids.size(), lines[line].size());
        std::copy_n(ids.begin(), count, lines[line].begin());
    }
    return lines;
}

std::unique_ptr<ChampionInfo> ReadIdentity(const TiXmlElement& element) {
    auto champion = std::make_unique<ChampionInfo>();
    champion->Key = WideAttribute(element, "Key");
    champion->Type = WideAttribute(element, "Type");
    // Read like "%d"; anything else (or a negative number) leaves the id unknown.
    champion->numericId = std::max<int32_t>(0, ReadCInteger(RawAttribute(element, "Id")));
    champion->Name = WideAttribute(element, "Name");
    champion->searchText = ChampionSearchText(champion->Name, champion->Key, WideAttribute(element, "Search"));
    return champion;
}

}  // namespace

ChampionList ParseChampionDocument(std::string_view xml) {
    ChampionList champions;
    const std::unique_ptr<TiXmlDocument> document = ParseUtf8Document(xml);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    if (!root) return champions;
    for (const TiXmlElement* element = root->FirstChildElement("champion"); element;
         element = element->NextSiblingElement("champion")) {
        std::unique_ptr<ChampionInfo> champion = ReadIdentity(*element);
        for (const TiXmlElement* build = element->FirstChildElement("recmd_item"); build;
             build = build->NextSiblingElement("recmd_item")) {
            // modified stays 0, so ShownLines gives the saved lines filled here.
            BuildPlan plan;
            plan.name = WideAttribute(*build, "name");
            plan.savedLines = ReadLines(*build);
            champion->recommendedBuilds.push_back(std::move(plan));
        }
        // Without this element the default build keeps its thirty zero slots.
        if (const TiXmlElement* classic = element->FirstChildElement("classic_itemS3")) {
            champion->defaultBuild.savedLines = ReadLines(*classic);
        }
        champions.push_back(std::move(champion));
    }
    return champions;
}

std::vector<BuildFix> ParseBuildFixDocument(std::string_view xml) {
    std::vector<BuildFix> fixes;
    const std::unique_ptr<TiXmlDocument> document = ParseUtf8Document(xml);
    // The champions sit one level deeper than in the data set: first element, then RecItemFix,
    // then champion.
    const TiXmlElement* wrapper = document ? document->FirstChildElement() : nullptr;
    const TiXmlElement* fixList = wrapper ? wrapper->FirstChildElement("RecItemFix") : nullptr;
    if (!fixList) return fixes;
    for (const TiXmlElement* element = fixList->FirstChildElement("champion"); element;
         element = element->NextSiblingElement("champion")) {
        BuildFix fix;
        // Build children of a fix are not read, so a replacing fix leaves its champion without
        // catalogue builds.
        fix.champion = ReadIdentity(*element);
        // Read like "%d": anything that is not a number means "do not replace".
        fix.replaceIfExists = ReadCInteger(RawAttribute(*element, "ReplaceIFExist")) != 0;
        fixes.push_back(std::move(fix));
    }
    return fixes;
}

}  // namespace catalogue
