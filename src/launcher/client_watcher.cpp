/*
 * Runs a worker thread that reads the lockfile, asks the client, and posts a message for each new
 * pick. Start creates the stop event before the thread that waits on it, and Stop signals it and
 * joins. The game folder and the following flag are shared with the worker under the mutex, and
 * each round works on its own copies.
 */
#include "launcher/client_watcher.h"

#include "launcher/champion_follow.h"
#include "launcher/client_http.h"
#include "launcher/small_file.h"

namespace launcher {

std::optional<ClientLockfile> ReadClientLockfile(const std::wstring& gameFolder) {
    if (gameFolder.empty()) return std::nullopt;
    // The first lockfile that exists decides, even when it is refused: a stale one
    // of the other layout must not stand in for it.
    for (const wchar_t* place : {L"lockfile", L"LeagueClient\\lockfile"}) {
        if (!RegularFileExists(gameFolder + place)) continue;
        std::optional<std::string> text = ReadSmallFile(gameFolder + place, kMaxLockfileBytes);
        if (!text) return std::nullopt;
        std::optional<ClientLockfile> lockfile = ParseLockfile(*text);
        ::SecureZeroMemory(text->data(), text->size());
        return lockfile;
    }
    return std::nullopt;
}

ClientWatcher::ClientWatcher(HWND window, UINT message) : window_(window), message_(message) {}

ClientWatcher::~ClientWatcher() {
    // A std::thread destroyed while still joinable ends the process, so the worker is joined
    // first.
    Stop();
}

bool ClientWatcher::Start() {
    if (worker_.joinable()) return false;
    // A manual-reset event stays signalled once set. Each Start makes a new one, so a stopped
    // watcher can be started again.
    stop_.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!stop_) return false;
    worker_ = std::thread([this] { Run(); });
    return true;
}

void ClientWatcher::Stop() {
    // Not joinable means never started or already joined, so a second Stop does nothing.
    if (!worker_.joinable()) return;
    ::SetEvent(stop_.Get());
    worker_.join();
}

void ClientWatcher::SetGameFolder(const std::wstring& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    gameFolder_ = folder;
}

void ClientWatcher::SetFollowing(bool following) {
    std::lock_guard<std::mutex> lock(mutex_);
    following_ = following;
}

void ClientWatcher::Run() {
    ChampionFollow follow;
    // Made on the first ask, dropped when the client goes: no WinHTTP while idle.
    std::optional<SessionAsker> asker;
    // Zero makes the first look happen at once.
    DWORD rest = 0;
    // The wait is both the rest between rounds and the stop test, so Stop cuts a rest short.
    while (::WaitForSingleObject(stop_.Get(), rest) == WAIT_TIMEOUT) {
        std::wstring folder;
        bool following;
        {
            // Held only for the copying, so the setters do not wait for a network call.
            std::lock_guard<std::mutex> lock(mutex_);
            folder = gameFolder_;
            following = following_;
        }
        std::optional<ClientLockfile> client = following ? ReadClientLockfile(folder) : std::nullopt;
        if (!client) {
            // Not following counts as no client too: the last pick is forgotten, and the same one
            // is posted again once following resumes.
            follow.OnAnswer(SessionAnswer::NoClient);
            asker.reset();
            rest = kLookIntervalMilliseconds;
            continue;
        }
        if (!asker) asker.emplace();
        HttpAnswer answer = asker->Ask(*client);
        ::SecureZeroMemory(client->password.data(), client->password.size());
        int32_t championId = 0;
        const SessionAnswer kind = ClassifyAnswer(answer.status, answer.body, championId);
        // Posted rather than sent: a sent message would wait for the window's thread, which may
        // itself be waiting in Stop for this worker.
        if (const std::optional<int32_t> pick = follow.OnAnswer(kind, championId)) {
            ::PostMessageW(window_, message_, static_cast<WPARAM>(*pick), 0);
        }
        rest = kAskIntervalMilliseconds;
    }
}

}  // namespace launcher
