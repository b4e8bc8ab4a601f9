// Asking the game client on this machine for its champion-select session, over
// HTTPS on the loopback address with its own self-signed certificate.
#pragma once
#include <cstdint>
#include <string>

#include "launcher/lockfile.h"

namespace launcher {

inline constexpr wchar_t kSessionPath[] = L"/lol-champ-select/v1/session";
// An ask that takes longer than this, or any one step of it, is no answer.
inline constexpr int kAskTimeoutMilliseconds = 3000;

struct HttpAnswer {
    // 0 when there was no answer at all (refused, timed out, too large, TLS failure).
    uint32_t status = 0;
    std::string body;
};

// GET kSessionPath from https://127.0.0.1:<port> with basic authentication
// riot:<password>. The certificate's authority, name and dates are not checked:
// the client's own certificate is self-signed, and the connection never leaves the
// machine. A body above kMaxSessionBytes gives status 0.
// The object keeps one WinHTTP session, so that asks once a second reuse the open
// connection instead of shaking hands every time.
class SessionAsker {
public:
    SessionAsker();
    ~SessionAsker();
    SessionAsker(const SessionAsker&) = delete;
    SessionAsker& operator=(const SessionAsker&) = delete;

    HttpAnswer Ask(const ClientLockfile& client);

private:
    void* session_ = nullptr;
    void* connection_ = nullptr;
    uint16_t connectedPort_ = 0;
};

}  // namespace launcher
