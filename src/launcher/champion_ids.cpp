/*
 * Indexes parsed champions by numeric id, leaving out those without a usable id or key.
 */
#include "launcher/champion_ids.h"

#include "catalogue/champion_parser.h"

namespace launcher {

ChampionKeysById ReadChampionKeysById(std::string_view heroXml) {
    ChampionKeysById keys;
    for (const auto& champion : catalogue::ParseChampionDocument(heroXml)) {
        // emplace does not overwrite, so the first champion keeps a disputed id.
        if (champion->numericId > 0 && !champion->Key.empty()) keys.emplace(champion->numericId, champion->Key);
    }
    return keys;
}

}  // namespace launcher
