/*
 * Looks up a champion's key in the host directory's XML file first and in a module's resource
 * second, parsing the text anew through KeyIn each time.
 */
#include "launcher/champion_data.h"

#include <windows.h>

#include "catalogue/data_sources.h"
#include "catalogue/host_xml_file.h"
#include "launcher/champion_ids.h"
#include "platform/scoped_win.h"

namespace launcher {
namespace {

std::optional<std::wstring> KeyIn(std::string_view heroXml, int32_t championId) {
    const ChampionKeysById keys = ReadChampionKeysById(heroXml);
    const auto found = keys.find(championId);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

}  // namespace

std::optional<std::wstring> ChampionKeyForId(int32_t championId, const std::wstring& hostDirectory,
                                             const std::wstring& programDirectory) {
    // Without a directory the bare file name would be looked up in the current directory.
    if (!hostDirectory.empty()) {
        const catalogue::HostXmlFile file = catalogue::ReadHostXmlFile(hostDirectory + L"hero.xml");
        if (file.status == catalogue::HostXmlStatus::Accepted) {
            // An accepted file that lacks this id does not end the search; the built-in set is
            // still asked.
            if (auto key = KeyIn(file.bytes, championId)) return key;
        }
    }
    // Mapped as data only, so none of the module's code runs.
    platform::ScopedModule module(::LoadLibraryExW((programDirectory + kCatalogueModuleFile).c_str(), nullptr,
                                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    const std::optional<std::string> builtIn = catalogue::ReadXmlResource(module.Get(), kChampionDataResource);
    if (!builtIn) return std::nullopt;
    return KeyIn(*builtIn, championId);
}

}  // namespace launcher
