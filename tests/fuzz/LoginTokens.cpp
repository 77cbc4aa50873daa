// Login tokens looked up as the sockets do, refusing at once those that cannot be tokens and those found unknown
// before, against the database's own answer for each. Each byte is a step: give a player a login (which may end its
// oldest), sign a sign-in out, or look up a token given, one changed by a character, or bytes of the input.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "protocol/Errors.h"
#include "server/Server.h"
#include "server/backend/Accounts.h"
#include "server/http/Message.h"
#include "server/sockets/UnknownTokens.h"
#include "server/storage/Sql.h"

namespace {

/// A folder that lasts while the target runs, and goes with it.
struct Folder {
    Folder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    Folder(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "tovenmark-tokens-XXXXXX";
};

/// The server's own tables, made once in a file of that folder; the connection to it closes before the folder goes.
server::Sql& Tables() {
    static const Folder folder;
    static const std::string location = [] {
        std::string file = folder.path + "/tokens.sqlite";
        { const server::Server makesTheTables({.ports = {0, 0, 0}, .database = file}); }
        return file;
    }();
    static server::Sql sql(location);
    return sql;
}

std::optional<std::string> AskTheDatabase(const std::string& token) {
    try {
        return server::RequireCaller(Tables(), token).playerId;
    } catch (const server::Refusal& refusal) {
        if (refusal.Code() != protocol::ErrorCode::NotSignedIn) std::abort();
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    server::Sql& sql = Tables();
    // Few enough that the bound is reached.
    const auto unknown = std::make_shared<server::UnknownTokens>(4, std::chrono::minutes(1));
    size_t asked = 0;
    const server::Identify identify = server::IdentifyKnownTokens(
        [&asked](const std::string& token, std::function<void(std::optional<server::Identity>, bool)> answer) {
            ++asked;
            const std::optional<std::string> player = AskTheDatabase(token);
            if (!player) return answer(std::nullopt, true);
            answer(server::Identity{.playerId = *player}, false);
        },
        unknown);
    std::vector<std::string> players;
    std::vector<std::string> tokens;
    const auto byte = [&](size_t& at) -> std::uint8_t { return at < size ? data[at++] : 0; };
    for (size_t at = 0; at < size;) {
        const std::uint8_t step = byte(at);
        std::string token;
        switch (step % 6) {
            case 0: players.push_back(server::CreatePlayer(sql)); [[fallthrough]];
            case 1: {
                if (players.empty()) continue;
                const std::string& player = players[byte(at) % players.size()];
                // A sign-in of its own for some, which signing it out ends.
                const std::string signIn = step % 2 == 0 ? "" : "sign-in " + player;
                tokens.push_back(server::IssueLoginToken(sql, player, signIn));
                continue;
            }
            case 2:
                if (players.empty()) continue;
                server::EndLoginsOfSignIn(sql, "sign-in " + players[byte(at) % players.size()]);
                continue;
            case 3:
                if (tokens.empty()) continue;
                token = tokens[byte(at) % tokens.size()];
                break;
            case 4: {
                if (tokens.empty()) continue;
                token = tokens[byte(at) % tokens.size()];
                const size_t position = byte(at) % token.size();
                token[position] = static_cast<char>(byte(at));
                break;
            }
            default: {
                const size_t length = std::min<size_t>(byte(at), size - at);
                token.assign(reinterpret_cast<const char*>(data) + at, length);
                at += length;
            }
        }
        const size_t askedBefore = asked;
        std::optional<std::optional<std::string>> answered;
        identify(token, [&](std::optional<server::Identity> identity) {
            if (answered) std::abort();
            answered.emplace(identity ? std::optional(identity->playerId) : std::nullopt);
        });
        if (!answered || *answered != AskTheDatabase(token)) std::abort();
        // What is refused without asking is what the database would refuse; no more is kept than the bound allows.
        if (asked == askedBefore && answered->has_value()) std::abort();
        if (unknown->Size() > 4) std::abort();
    }
    return 0;
}
