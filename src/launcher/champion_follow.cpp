/*
 * Sorts HTTP answers into kinds and lets a pick through only when it differs from the last one
 * followed.
 */
#include "launcher/champion_follow.h"

#include "launcher/champ_select_session.h"

namespace launcher {

SessionAnswer ClassifyAnswer(uint32_t status, std::string_view body, int32_t& championId) {
    championId = 0;
    if (status == 404) return SessionAnswer::NoSession;
    if (status != 200) return SessionAnswer::Unreadable;
    const std::optional<int32_t> champion = LocalPlayerChampion(body);
    if (!champion) return SessionAnswer::Unreadable;
    championId = *champion;
    return SessionAnswer::Session;
}

std::optional<int32_t> ChampionFollow::OnAnswer(SessionAnswer answer, int32_t championId) {
    switch (answer) {
        case SessionAnswer::NoClient:
        case SessionAnswer::NoSession:
            lastFollowed_ = 0;
            return std::nullopt;
        case SessionAnswer::Unreadable:
            // The last id stays, so a single failed ask does not make the same pick count as new.
            return std::nullopt;
        case SessionAnswer::Session:
            break;
    }
    // Answers 22, 22, 0, 22 give one pick; 22, 51, 22 give three.
    if (championId <= 0 || championId == lastFollowed_) return std::nullopt;
    lastFollowed_ = championId;
    return championId;
}

}  // namespace launcher
