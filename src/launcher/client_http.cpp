/*
 * Performs one blocking HTTPS GET against the local game client and returns its status and body.
 * The session handle lives as long as the SessionAsker, the connection handle until the port
 * changes, and the request handle for one Ask. Ask sets the request's options, sends it with the
 * authorization header, then reads the status and, for 200, the body. Each failure on the way
 * returns status 0, so the caller has a single value to test.
 */
#include "launcher/client_http.h"

#include <windows.h>
#include <winhttp.h>

#include "launcher/basic_auth.h"
#include "launcher/champ_select_session.h"

namespace launcher {
namespace {

// Owns one WinHTTP handle and closes it on each way out of Ask; copying is barred because two
// owners would close it twice.
class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle = nullptr) : handle_(handle) {}
    ~InternetHandle() {
        if (handle_) ::WinHttpCloseHandle(handle_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    HINTERNET handle_;
};

// The header with the secret in it, wiped when it goes.
class AuthorizationHeader {
public:
    explicit AuthorizationHeader(const std::string& password) {
        std::string value = ClientAuthorization(password);
        text_ = L"Authorization: ";
        // Base64 text is plain ASCII, so widening it character by character is exact.
        text_.append(value.begin(), value.end());
        ::SecureZeroMemory(value.data(), value.size());
    }
    ~AuthorizationHeader() { ::SecureZeroMemory(text_.data(), text_.size() * sizeof(wchar_t)); }
    AuthorizationHeader(const AuthorizationHeader&) = delete;
    AuthorizationHeader& operator=(const AuthorizationHeader&) = delete;
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

// Appends the body piece by piece until WinHTTP reports no more data. False means a failed read or
// a body over the limit, and the part already read is then of no use.
bool ReadBody(HINTERNET request, std::string& body) {
    for (;;) {
        DWORD available = 0;
        if (!::WinHttpQueryDataAvailable(request, &available)) return false;
        if (available == 0) return true;
        // Tested before the buffer grows, so the body is never enlarged past the limit.
        if (body.size() + available > kMaxSessionBytes) return false;
        const size_t start = body.size();
        body.resize(start + available);
        DWORD read = 0;
        if (!::WinHttpReadData(request, body.data() + start, available, &read)) return false;
        // A read may deliver less than was announced; the unused tail is cut so the next piece
        // follows directly.
        body.resize(start + read);
        if (read == 0) return true;
    }
}

}  // namespace

SessionAsker::SessionAsker() {
    // No proxy, since the request is for this machine. The flags of 0 make the session
    // synchronous: the calls in Ask block until they finish or time out.
    session_ = ::WinHttpOpen(L"RecItemLauncher", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                             WINHTTP_NO_PROXY_BYPASS, 0);
    if (session_) {
        ::WinHttpSetTimeouts(session_, kAskTimeoutMilliseconds, kAskTimeoutMilliseconds, kAskTimeoutMilliseconds,
                             kAskTimeoutMilliseconds);
    }
}

SessionAsker::~SessionAsker() {
    // Handles are closed from the inside out, the connection before the session it was made from.
    if (connection_) ::WinHttpCloseHandle(connection_);
    if (session_) ::WinHttpCloseHandle(session_);
}

HttpAnswer SessionAsker::Ask(const ClientLockfile& client) {
    HttpAnswer answer;
    if (!session_) return answer;
    // A connection handle is bound to its port, so a client that comes back on another port needs
    // a new one.
    if (connection_ && connectedPort_ != client.port) {
        ::WinHttpCloseHandle(connection_);
        connection_ = nullptr;
    }
    // Only the loopback address: the lockfile names a port, never a host.
    if (!connection_) {
        connection_ = ::WinHttpConnect(session_, L"127.0.0.1", client.port, 0);
        connectedPort_ = client.port;
    }
    if (!connection_) return answer;
    InternetHandle request(::WinHttpOpenRequest(connection_, L"GET", kSessionPath, nullptr, WINHTTP_NO_REFERER,
                                                WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE));
    if (!request) return answer;
    // These must be set before the request is sent, because the certificate is judged during the
    // handshake.
    DWORD securityFlags =
        SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_CN_INVALID | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID;
    if (!::WinHttpSetOption(request.Get(), WINHTTP_OPTION_SECURITY_FLAGS, &securityFlags, sizeof securityFlags))
        return answer;
    // Never follow the client elsewhere.
    DWORD redirects = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    ::WinHttpSetOption(request.Get(), WINHTTP_OPTION_REDIRECT_POLICY, &redirects, sizeof redirects);

    // WinHTTP's time-outs count per step; the whole ask has the same limit.
    const ULONGLONG started = ::GetTickCount64();
    const AuthorizationHeader authorization(client.password);
    // A length of -1 lets WinHTTP measure the null-terminated header itself.
    if (!::WinHttpSendRequest(request.Get(), authorization.Text().c_str(), static_cast<DWORD>(-1L),
                              WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !::WinHttpReceiveResponse(request.Get(), nullptr)) {
        return answer;
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!::WinHttpQueryHeaders(request.Get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                               WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
        return answer;
    }
    // Other statuses are returned with an empty body. A failed read returns a fresh answer, so a
    // partial body never goes out with status 200.
    if (status == 200 && !ReadBody(request.Get(), answer.body)) return HttpAnswer{};
    // Connecting in 2000 ms and receiving in 2000 ms pass the limit per step, but the 4000 ms
    // together do not, and the answer is dropped.
    if (::GetTickCount64() - started > static_cast<ULONGLONG>(kAskTimeoutMilliseconds)) return HttpAnswer{};
    answer.status = status;
    return answer;
}

}  // namespace launcher
