#include "catalogue/catalogue_loader.h"

#include "catalogue/champion_key.h"
#include "catalogue/champion_merge.h"
#include "catalogue/data_sources.h"
#include "catalogue/host_xml_file.h"
#include "catalogue/item_parser.h"

namespace catalogue {
namespace {

// Without a known host directory there are no host files to read: a bare relative
// name would reach into the current or the Windows folder instead.
SavedPlanCheck PlanFileCheck(const std::wstring& hostDirectory, const wchar_t* relativePath) {
    if (hostDirectory.empty()) return [](const std::wstring&) { return false; };
    return SavedPlanLookup(hostDirectory + relativePath);
}

}  // namespace

bool LoadChampionTable(ChampionTable& table, int resourceId, HMODULE module, const std::wstring& hostDirectory) {
    const std::optional<std::string> builtIn = ReadXmlResource(module, resourceId);
    if (!builtIn) return false;
    std::string xml = *builtIn;
    const std::wstring overridePath = hostDirectory + L"hero.xml";
    if (!hostDirectory.empty() && RegularFileExists(overridePath)) {
        HostXmlFile file = ReadHostXmlFile(overridePath);
        // An override that cannot be read counts as one that does not parse. One that is
        // too large or nested too deep is refused whole: the built-in set stays.
        if (file.status == HostXmlStatus::Accepted || file.status == HostXmlStatus::Unreadable)
            xml = std::move(file.bytes);
    }
    AddChampions(table, ParseChampionDocument(xml), LowerCaseKey,
                 PlanFileCheck(hostDirectory, L"Config\\ItemConfigS3.ini"));
    ApplyBuildFixes(table, hostDirectory);
    return true;
}

void ApplyBuildFixes(ChampionTable& table, const std::wstring& hostDirectory) {
    if (hostDirectory.empty()) return;
    const HostXmlFile file = ReadHostXmlFile(hostDirectory + L"RecItemFix.xml");
    if (file.status != HostXmlStatus::Accepted) return;
    ApplyFixes(table, ParseBuildFixDocument(file.bytes), LowerCaseKey,
               PlanFileCheck(hostDirectory, L"Config\\ItemConfig.ini"));
}

bool LoadItemTable(ItemTable& table, int resourceId, HMODULE module) {
    const std::optional<std::string> xml = ReadXmlResource(module, resourceId);
    if (!xml) return false;
    AddItems(table, ParseItemDocument(*xml));
    return true;
}

}  // namespace catalogue
