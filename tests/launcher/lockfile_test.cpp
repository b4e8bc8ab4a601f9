// The game client's lockfile line and the authentication built from it.
#include "launcher/lockfile.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher/basic_auth.h"

namespace {

using launcher::ParseLockfile;

// The accepted extremes: ports 1 and 65535, the largest 32-bit process id, and one line end,
// either \n or \r\n, which does not become part of the last field. The password may hold any
// punctuation shown here, but no colon, because colons separate the fields.
TEST(Lockfile, AWellFormedLineGivesPortAndPassword) {
    struct Case {
        const char* text;
        uint16_t port;
        const char* password;
    } cases[] = {
        {"LeagueClient:12345:54321:AbC-d_e9:https", 54321, "AbC-d_e9"},
        {"LeagueClient:1:1:p:https\n", 1, "p"},
        {"LeagueClient:1:65535:p:https\r\n", 65535, "p"},
        {"Riot Client:4294967295:443:x~!@#$%^&*()=+[]{}|;'\",.<>/?`:https", 443, "x~!@#$%^&*()=+[]{}|;'\",.<>/?`"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseLockfile(c.text);
        // An assertion rather than an expectation, because the lines below dereference the parsed
        // result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->port, c.port) << c.text;
        EXPECT_EQ(parsed->password, c.password) << c.text;
    }
    EXPECT_EQ(ParseLockfile("LeagueClient:777:2999:pw:https")->processId, 777u);
}

// The texts stay close to a valid line, so that each refusal points at one rule. The one with \0
// is built with its length, 29; without it the string would end after the p and be refused for
// having four fields, not for the NUL inside the password.
TEST(Lockfile, AnythingElseIsNoClient) {
    const std::string cases[] = {
        "",
        "\n",
        "LeagueClient:1:2999:pw",                     // four fields
        "LeagueClient:1:2999:pw:https:extra",         // six fields
        "LeagueClient:1:2999::https",                 // no password
        ":1:2999:pw:https",                           // no name
        "LeagueClient::2999:pw:https",                // no pid
        "LeagueClient:1:0:pw:https",                  // port 0
        "LeagueClient:1:65536:pw:https",              // port too large
        "LeagueClient:1:-443:pw:https",               // sign
        "LeagueClient:1: 443:pw:https",               // blank
        "LeagueClient:1:99999999999:pw:https",        // beyond 32 bits
        "LeagueClient:x:2999:pw:https",               // pid not a number
        "LeagueClient:1:2999:pw:http",                // not HTTPS
        "LeagueClient:1:2999:pw:HTTPS ",              // other protocol text
        "LeagueClient:1:2999:p w:https",              // blank inside the password
        "LeagueClient:1:2999:pw\r\nX-Evil: 1:https",  // a header smuggled in
        "LeagueClient:1:2999:pw:https\n\n",           // two line ends
        "LeagueClient:1:2999:pw:https\nsecond line",  // a second line
        std::string("LeagueClient:1:2999:p\0w:https", 29),
        "LeagueClient:1:2999:p\xC3\xA9:https",  // not ASCII
    };
    for (const std::string& text : cases) EXPECT_FALSE(ParseLockfile(text)) << text;
}

TEST(Lockfile, ALineAboveTheLimitIsRefusedWhole) {
    std::string line = "LeagueClient:1:2999:";
    // Fills the password so that the line is exactly at the limit: the 20 characters already there
    // and the 6 of ":https" are subtracted first.
    line += std::string(launcher::kMaxLockfileBytes - line.size() - 6, 'p') + ":https";
    ASSERT_EQ(line.size(), launcher::kMaxLockfileBytes);
    EXPECT_TRUE(ParseLockfile(line));
    // The extra letter only lengthens the name field and leaves the five fields intact, so the
    // length alone is the cause of the refusal.
    EXPECT_FALSE(ParseLockfile("L" + line));
}

// The growing prefixes of foobar go through the padding cases: one byte left over gives two equals
// signs, two give one, and none gives no padding. The last row reaches the slash of the alphabet
// and a zero byte.
TEST(BasicAuth, Base64AndTheClientsHeaderValue) {
    struct Case {
        const char* bytes;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xff\xfe\x00", "//4A"}};
    for (const Case& c : cases) {
        // The row beginning with FF contains a NUL, at which a plain conversion from a C string
        // would stop after two bytes. It is therefore rebuilt with its length of 3.
        const std::string bytes = c.bytes[0] == '\xff' ? std::string("\xff\xfe\x00", 3) : std::string(c.bytes);
        EXPECT_EQ(launcher::Base64(bytes), c.encoded) << c.bytes;
    }
    // Basic authentication encodes a user name, a colon and the password together, so the value is
    // longer than the Base64 of the password alone.
    EXPECT_EQ(launcher::ClientAuthorization("s3cr3t"), "Basic cmlvdDpzM2NyM3Q=");
}

}  // namespace
