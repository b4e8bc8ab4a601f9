// When champion select names a new champion for the local player: the rule between
// what the game client answers, ask after ask, and when the tool is told.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace launcher {

// What one ask of the game client gave.
enum class SessionAnswer {
    NoClient,    // no lockfile, or one that does not parse
    NoSession,   // the client says there is no champion select (404)
    Session,     // a session document with the local player's cell
    Unreadable,  // anything else: refused, timed out, an error status, bad JSON
};

// What an answer of the client means: the HTTP status (0 for none) and body.
// `championId` is set with SessionAnswer::Session.
SessionAnswer ClassifyAnswer(uint32_t status, std::string_view body, int32_t& championId);

class ChampionFollow {
public:
    // The champion to follow after this answer, or nothing. `championId` counts only
    // with SessionAnswer::Session. A new non-zero id is followed once; the same id
    // again is not, until champion select ends (no session, no client), so the next
    // game's pick of the same champion is followed again. An unreadable answer
    // changes nothing.
    std::optional<int32_t> OnAnswer(SessionAnswer answer, int32_t championId = 0);

private:
    int32_t lastFollowed_ = 0;
};

}  // namespace launcher
