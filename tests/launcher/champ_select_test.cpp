// Reading the local player's champion from the session, and when it is followed.
#include <gtest/gtest.h>

#include <string>

#include "launcher/champ_select_session.h"
#include "launcher/champion_follow.h"

namespace {

using launcher::ChampionFollow;
using launcher::LocalPlayerChampion;
using launcher::SessionAnswer;

std::string Session(const std::string& localCell, const std::string& team) {
    return "{\"localPlayerCellId\":" + localCell + ",\"myTeam\":[" + team + "],\"theirTeam\":[]}";
}

TEST(ChampSelectSession, TheLocalPlayersCellNamesTheChampion) {
    struct Case {
        std::string json;
        int expected;
    } cases[] = {
        {Session("2", "{\"cellId\":1,\"championId\":7},{\"cellId\":2,\"championId\":103}"), 103},
        {Session("1", "{\"cellId\":1,\"championId\":7},{\"cellId\":2,\"championId\":103}"), 7},
        // Hovering is not holding.
        {Session("0", "{\"cellId\":0,\"championId\":0,\"championPickIntent\":1}"), 0},
        // Other members of the cell and of the document do not matter.
        {"{\"timer\":{},\"myTeam\":[{\"championId\":55,\"cellId\":4,\"x\":[1,2]}],\"localPlayerCellId\":4}", 55},
        {" \n" + Session("3", "{\"cellId\":3,\"championId\":266}") + "\n", 266},
    };
    for (const auto& c : cases) {
        const auto champion = LocalPlayerChampion(c.json);
        ASSERT_TRUE(champion) << c.json;
        EXPECT_EQ(*champion, c.expected) << c.json;
    }
}

TEST(ChampSelectSession, WhatIsNotASessionGivesNothing) {
    const std::string cases[] = {
        "",
        "\r",  // once read past its end while the parser described the error
        "null",
        "[]",
        "{",
        "{\"localPlayerCellId\":1}",
        "{\"myTeam\":[{\"cellId\":1,\"championId\":7}]}",
        Session("\"1\"", "{\"cellId\":1,\"championId\":7}"),                     // cell id as text
        Session("9", "{\"cellId\":1,\"championId\":7}"),                         // the cell is not on the team
        Session("1", "{\"cellId\":1,\"championId\":\"Ahri\"}"),                  // a name, not an id
        Session("1", "{\"cellId\":1,\"championId\":-5}"),                        // negative
        Session("1", "{\"cellId\":1,\"championId\":1e99}"),                      // not an integer
        Session("1", "{\"cellId\":1,\"championId\":4294967399}"),                // beyond 32 bits
        Session("1", "{\"cellId\":1}"),                                          // no champion member
        "{\"localPlayerCellId\":1,\"myTeam\":{\"cellId\":1,\"championId\":7}}",  // not an array
        Session("1", "{\"cellId\":1,\"championId\":7}") + "garbage",
        std::string(200, '[') + std::string(200, ']'),  // nested too deep
    };
    for (const std::string& json : cases) EXPECT_FALSE(LocalPlayerChampion(json)) << json;
}

TEST(ChampSelectSession, AnAnswerAboveOneMebibyteIsNotRead) {
    const std::string session = Session("1", "{\"cellId\":1,\"championId\":7}");
    std::string padded = session;
    padded.insert(1, "\"pad\":\"" + std::string(launcher::kMaxSessionBytes - session.size() - 9, 'x') + "\",");
    ASSERT_EQ(padded.size(), launcher::kMaxSessionBytes);
    EXPECT_EQ(LocalPlayerChampion(padded), 7);
    padded.insert(8, "x");
    EXPECT_FALSE(LocalPlayerChampion(padded));
}

TEST(ChampionFollow, ClassifiesTheClientsAnswers) {
    const std::string locked = Session("0", "{\"cellId\":0,\"championId\":103}");
    struct Case {
        uint32_t status;
        std::string body;
        SessionAnswer expected;
        int champion;
    } cases[] = {
        {404, "", SessionAnswer::NoSession, 0},           {200, locked, SessionAnswer::Session, 103},
        {200, "{not json", SessionAnswer::Unreadable, 0}, {401, locked, SessionAnswer::Unreadable, 0},
        {500, locked, SessionAnswer::Unreadable, 0},      {0, "", SessionAnswer::Unreadable, 0},
        {204, "", SessionAnswer::Unreadable, 0},
    };
    for (const auto& c : cases) {
        int32_t champion = -1;
        EXPECT_EQ(launcher::ClassifyAnswer(c.status, c.body, champion), c.expected) << c.status << c.body;
        EXPECT_EQ(champion, c.champion) << c.status << c.body;
    }
}

TEST(ChampionFollow, ANewPickIsFollowedOnceUntilChampionSelectEnds) {
    struct Step {
        SessionAnswer answer;
        int champion;
        int followed;  // 0: nothing
    } steps[] = {
        {SessionAnswer::NoClient, 0, 0},    {SessionAnswer::NoSession, 0, 0},
        {SessionAnswer::Session, 0, 0},                                        // in champion select, nothing held
        {SessionAnswer::Session, 103, 103},                                    // locked in
        {SessionAnswer::Session, 103, 0},                                      // asked again: already followed
        {SessionAnswer::Unreadable, 0, 0},                                     // a bad answer changes nothing...
        {SessionAnswer::Session, 103, 0},                                      // ...not even what was followed
        {SessionAnswer::Session, 0, 0},     {SessionAnswer::Session, 103, 0},  // back to the same pick: not again
        {SessionAnswer::Session, 7, 7},                                        // a trade: the new champion
        {SessionAnswer::NoSession, 0, 0},                                      // the game starts
        {SessionAnswer::Session, 7, 7},   // next game, same champion: followed again
        {SessionAnswer::NoClient, 0, 0},  // the client goes
        {SessionAnswer::Session, 7, 7},   // and comes back
    };
    ChampionFollow follow;
    int index = 0;
    for (const Step& step : steps) {
        const auto followed = follow.OnAnswer(step.answer, step.champion);
        EXPECT_EQ(followed.value_or(0), step.followed) << "step " << index;
        ++index;
    }
}

}  // namespace
