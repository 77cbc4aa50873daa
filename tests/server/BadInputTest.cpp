/*
 * Runs the server against malformed, forbidden or slow input and checks both the error it answers
 * with and what is left behind. A test builds its server from the options of the fixture, asks it
 * which ports it got, and sends either typed calls, plain posts or raw bytes through an HTTP
 * client. Two tests also open the server's database file themselves, to plant names and keys that
 * its own operations refuse. The closing tests cover a request that never ends and the version
 * number announced for the configuration document.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "protocol/configuration/Validator.h"
#include "server/Server.h"
#include "server/social/SocialGraph.h"
#include "server/storage/Sql.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"
#include "server_support/SocialPlayer.h"

namespace {

using namespace protocol;
using namespace std::chrono_literals;
using test::HttpClient;

// GoogleTest builds a new fixture object for each test, so no test sees the records or accounts of
// another.
class BadInput : public testing::Test {
protected:
    // Must stay ahead of the options: members are initialised in order of declaration, and the
    // database path is made from this folder.
    test::ScratchFolder folder;
    // Port 0 lets the system pick a free port, so the tests have to ask the running server for its
    // ports instead of assuming fixed ones.
    server::ServerOptions options{.ports = {0, 0, 0}, .database = folder / "server.sqlite"};
};

// One good record is stored first, and several refused bodies aim at its key with a later
// sequence. A bad request that was wrongly carried out could therefore show in the final read as
// well as in its error code.
TEST_F(BadInput, ABadOperationGetsAClearErrorAndChangesNothing) {
    const server::Server server(options);
    HttpClient client(server.Ports().game);
    client.LogIn("phone");
    client.Call(SetPlayerData{"LastLogin", 1, "record", 1});

    const struct {
        std::string_view path;
        // Ordinary literals hold the characters themselves, while raw strings keep the backslash,
        // so there the server's JSON reader meets the escape; some characters come both ways. Form
        // bodies are percent-encoded: 1%C2%852 is "1", U+0085 and "2". A \x escape takes in every
        // hex digit after it, so the letter behind \x7F must not be one of a to f.
        std::string body;
        // Cases that name no code expect BadRequest; only oversized bodies and unknown paths need
        // to state another.
        ErrorCode code = ErrorCode::BadRequest;
    } cases[] = {
        {SetPlayerData::kPath, ""},
        {SetPlayerData::kPath, "null"},
        {SetPlayerData::kPath, "[1]"},
        {SetPlayerData::kPath, std::string(100'000, '[')},
        {SetPlayerData::kPath, "{\"key\":\"\xff\"}"},
        {SetPlayerData::kPath, R"({"key":"LastLogin","sequence":2,"attachment":"cut sho)"},
        {SetPlayerData::kPath, R"({"key":"LastLogin","sequence":2})"},
        {SetPlayerData::kPath, R"({"key":"LastLogin","attachment":"no sequence"})"},
        {SetPlayerData::kPath, R"({"key":"LastLogin","sequence":2,"attachment":"a\u0000b"})"},
        {SetPlayerData::kPath, R"({"key":"LastLogin","sequence":2,"attachment":"a","value":1e30})"},
        {SetPlayerData::kPath, base::ToJson(SetPlayerData{"Last\x7FLogin", 1, "a", 2})},
        {SetPlayerData::kPath, base::ToJson(SetPlayerData{"Last\u0085Login", 1, "a", 2})},
        {GetAttachment::kPath, base::ToJson(GetAttachment{"Last\u001FLogin"})},
        {ListFriendEntries::kPath, base::ToJson(ListFriendEntries{"Last\nLogin"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{std::string(200, 'x')})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"Ann\x7F"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"Ann\u0085"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"Ann\u202ELIVE"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"\u2067Ann"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"\u200B\u200B\u200B"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{" \u2060\uFEFF\u3000\u00A0"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"\u0301"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"Ann\uFFFE"})},
        {SetDisplayName::kPath, base::ToJson(SetDisplayName{"A\u2028B"})},
        {SetDisplayName::kPath, R"({"displayName":"\u0301"})"},
        {SetDisplayName::kPath, R"({"displayName":"Ann\ufffe"})"},
        {SetDisplayName::kPath, R"({"displayName":"A\u2028B"})"},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"Bi\x7Fmal", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"Bi\u0090mal", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"Ann\u202ELIVE", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"Ann\u202Ax", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"\u200B\u200B\u200B", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"\u200C\u2800\u3164", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"\u0301\u0301\u0301", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"Ann\uFDD0", "correct horse", true})},
        {SocialSignIn::kPath, base::ToJson(SocialSignIn{"Ann\u2029x", "correct horse", true})},
        {LoginWithDevice::kPath, "{}"},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone", std::string(65, 'A'), "secret"}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone", "ANDROID", std::string(257, 's')}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone", "ANDROID\n", "secret"}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone", "ANDROID", "sec\tret"}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"pho\x7Fne", "ANDROID", "secret"}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone\u0085", "ANDROID", "secret"}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone", "ANDROID\u009B", "secret"}})},
        {LoginWithDevice::kPath, base::ToJson(LoginWithDevice{{"phone", "ANDROID", "sec\u0080ret"}})},
        {UnlinkDevice::kPath, base::ToJson(UnlinkDevice{{"phone", "ANDROID", std::string(100'000, 's')}})},
        {RedeemReceipt::kPath, R"({"receipt":"not JSON"})"},
        {"/game/roleReg", "account=%zz"},
        {"/game/roleReg", "account=" + std::string(5000, 'x'), ErrorCode::TooLarge},
        {"/notification/setToken", "deviceId=phone"},
        {"/notification/removeToken", "facebookId=1%C2%852"},
        // Not UTF-8: a stray byte, overlong forms, a surrogate, beyond U+10FFFF, cut off.
        {"/notification/removeToken", "facebookId=%FF"},
        {"/notification/removeToken", "facebookId=%C0%80"},
        {"/notification/removeToken", "facebookId=%C1%BF"},
        {"/notification/removeToken", "facebookId=%E0%80%AF"},
        {"/notification/removeToken", "facebookId=%ED%A0%80"},
        {"/notification/removeToken", "facebookId=%F4%90%80%80"},
        {"/notification/removeToken", "facebookId=%E2%82"},
        {"/getTime", "", ErrorCode::NotFound},
        {"/../etc/passwd", "", ErrorCode::NotFound},
    };
    // The client that posts these is signed in, so a refusal here is due to the request and not to
    // a missing login. The message shows at most 80 bytes, because some bodies run to 100,000.
    for (const auto& [path, body, code] : cases) EXPECT_EQ(client.Post(path, body).Code(), code) << body.substr(0, 80);

    // Well formed in itself, so the refusals below can only come from the tokens sent with it.
    const SetPlayerData overwrite{"LastLogin", 1, "overwritten", 2};
    HttpClient stranger(server.Ports().game);
    EXPECT_EQ(stranger.Try(overwrite).Code(), ErrorCode::NotSignedIn);
    // A token that was made up here, not handed out by a login, must get the same answer as having
    // none.
    stranger.loginToken = std::string(64, '0');
    EXPECT_EQ(stranger.Try(overwrite).Code(), ErrorCode::NotSignedIn);
    // With a valid login token borrowed from the first client, the game token is the only thing
    // left to object to, which is why the expected code changes.
    stranger.loginToken = client.loginToken;
    stranger.gameToken = "another game";
    EXPECT_EQ(stranger.Try(overwrite).Code(), ErrorCode::WrongGameToken);

    // Reads the record back after all the refused writes, those of the stranger included.
    EXPECT_EQ(client.Call(GetAttachment{"LastLogin"}).attachment, "record");
}

// Accounts are made under ordinary names and then renamed in the database, since sign-up refuses
// such names. Reading, signing in and inviting must all keep working with them.
TEST_F(BadInput, ANameGivenBeforeTheRulesOnNamesStillReadsAndSignsIn) {
    const server::Server server(options);
    const std::uint16_t port = server.Ports().game;
    HttpClient guest(port);
    const std::string guestId = guest.LogIn("phone");
    test::SocialPlayer bimal(port, "Bimal");
    // Opened after the server has started, because the scratch folder begins without a database
    // and the statements below need its tables.
    server::Sql sql(options.database);
    // Gives each pass its own account, Stored1 to Stored4, so that the update by name below finds
    // only the one just made.
    int accounts = 0;
    for (const std::string stored : {"Ann\u202ELIVE", "\u0301Ann", "Ann\uFFFE", "An\u2028n"}) {
        const std::string name = "Stored" + std::to_string(++accounts);
        const test::SocialPlayer ann(port, name);
        sql.Execute("UPDATE players SET display_name = ? WHERE id = ?", stored, guestId);
        // The lookup key is rewritten together with the name; otherwise it would still belong to
        // the old name, such as Stored1.
        sql.Execute("UPDATE social_accounts SET name = ?, name_key = ? WHERE name = ?", stored, server::NameKey(stored),
                    name);

        EXPECT_EQ(guest.Call(GetPlayerDetails{}).displayName, stored);
        // Comparing the id shows that the existing account was reached and no new one made. The
        // third field, which the refused sign-ins of the first test set to true, is left at its
        // default.
        EXPECT_EQ(guest.Call(SocialSignIn{stored, test::kSocialPassword}).socialId, ann.account.socialId);
        // Only one side has invited the other, so the name is found but there is no friendship
        // yet.
        EXPECT_FALSE(bimal.http.Call(Invite{bimal.account.accessToken, stored}).areFriends);
    }
}

// Keys that only the controls below U+0020 were kept from: their owner and friends read them, and they are replaced
// as ever, where a new key like them is refused.
TEST_F(BadInput, AKeyStoredBeforeTheRulesOnTextsStillReadsAndIsReplaced) {
    const server::Server server(options);
    test::SocialPlayer ann(server.Ports().game, "Ann");
    test::SocialPlayer bimal(server.Ports().game, "Bimal");
    // The friendship has to exist before the loop, where one player reads the entries of the
    // other.
    bimal.Befriend(ann);
    server::Sql sql(options.database);
    for (const std::string key : {"Last\x7FLogin", "Last\u0085Login"}) {
        // The insert goes round the check on new keys. It names no columns, so its nine values
        // must follow the table's own order and number, and a change to the table has to be
        // matched here.
        sql.Execute("INSERT INTO player_data VALUES (?, ?, 1, 0, 0, 'earlier', 1, '{\"stored\":1}', 0)",
                    ann.login.playerId, key);
        EXPECT_EQ(ann.http.Call(GetAttachment{key}).attachment, R"({"stored":1})") << key;
        EXPECT_EQ(bimal.http.Call(GetFriendAttachment{ann.login.playerId, key}).attachment, R"({"stored":1})");
        // The second player stores nothing under this key, so the single entry is the friend's.
        EXPECT_EQ(bimal.http.Call(ListFriendEntries{key}).entries.size(), 1u);
        ann.http.Call(SetPlayerData{key, 2, "replaced", 1});
        EXPECT_EQ(ann.http.Call(GetAttachment{key}).attachment, "replaced");
        // The prefix makes a key with the same control character but no stored row, which is what
        // separates a refused key from a tolerated one.
        EXPECT_EQ(ann.http.Try(SetPlayerData{"New" + key, 2, "refused", 2}).Code(), ErrorCode::BadRequest) << key;
        // NoRecord shows two things: the refused write left nothing behind, and reading such a key
        // is allowed. A key with U+001F, in the first test, is a BadRequest even when read.
        EXPECT_EQ(ann.http.Try(GetAttachment{"New" + key}).Code(), ErrorCode::NoRecord);
    }
}

// Each case is sent as raw bytes, since a proper client could not produce them. The server must
// answer once with the right error and then close the connection.
TEST_F(BadInput, BrokenHttpIsAnsweredAndCutOff) {
    const server::Server server(options);
    // Builds a request with one chunk of two bytes, the closing chunk of size 0, and the trailer
    // fields. Both arguments must be empty or whole lines ending in CRLF, or the framing itself
    // would break and hide what the case is about.
    const auto chunked = [](const std::string& header, const std::string& trailer) {
        return "POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: chunked\r\n" + header + "\r\n2\r\n{}\r\n0\r\n" +
               trailer + "\r\n";
    };
    // Adds short fields with distinct names until the size is reached, so it is their sum that
    // goes over a limit and not one long line. For 2,000 bytes that is ten fields of 8 bytes,
    // ninety of 9 and 111 of 10.
    const auto trailer = [](size_t bytes) {
        std::string fields;
        for (int i = 0; fields.size() < bytes; ++i) fields += fmt::format("X-{}: y\r\n", i);
        return fields;
    };
    const struct {
        std::string bytes;
        ErrorCode code;
        // Zero means that the HTTP status is not compared. It is given where the error code alone
        // would not tell an unsupported coding, 501, from other bad requests.
        unsigned status = 0;
    } cases[] = {
        {"\x16\x03\x01 not HTTP\r\n\r\n", ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nContent-Length: -1\r\n\r\n", ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n" + std::string(1'000'000, 'x'),
         ErrorCode::TooLarge},
        {"GET /users/ HTTP/1.1\r\nPadding: " + std::string(20'000, 'x') + "\r\n\r\n", ErrorCode::TooLarge},
        // The fields that end a chunked body count against what the header left of its allowance.
        {chunked("", trailer(60'000)), ErrorCode::TooLarge},
        {chunked("Padding: " + std::string(6'000, 'x') + "\r\n", trailer(3'000)), ErrorCode::TooLarge},
        // A body whose length nothing gives would be read as the next request.
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\nGET /users/ HTTP/1.1\r\n\r\n",
         ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n0\r\n\r\n", ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
         ErrorCode::BadRequest},
        // Framing that two readers could take apart differently: chunks where HTTP/1.0 has none, a coding that the
        // server does not know ahead of the chunks, chunks twice over, and a field folded onto a second line.
        {"POST /api/data/set HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         ErrorCode::BadRequest, 501},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", ErrorCode::BadRequest,
         501},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding:\r\n chunked\r\n\r\n0\r\n\r\n", ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nContent-Length:\r\n\t2\r\n\r\n{}", ErrorCode::BadRequest},
        {"GET /users/ HTTP/1.1\r\nX-Game-Token: one\r\n two\r\n\r\n", ErrorCode::BadRequest},
        // A length given twice, even the same one, or beside chunks, which readers may each take otherwise.
        {"POST /api/data/set HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}", ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\n{}", ErrorCode::BadRequest},
        {"POST /api/data/set HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n",
         ErrorCode::BadRequest},
    };
    for (const auto& [bytes, code, status] : cases) {
        // A new connection for each case, because the server closes the one it has answered with
        // an error.
        HttpClient client(server.Ports().game);
        client.SendRaw(bytes);
        const test::HttpReply reply = client.Receive();
        EXPECT_EQ(reply.Code(), code) << bytes.substr(0, 60);
        if (status != 0) {
            EXPECT_EQ(reply.status, status) << bytes.substr(0, 60);
        }
        // A second read must fail. If the leftover bytes were taken for another request, such as
        // the GET behind the gzip case, a second reply would arrive here.
        EXPECT_THROW(client.Receive(), std::runtime_error) << bytes.substr(0, 60);
    }
    // Taken apart from the request line, the fields have an allowance of their own, and leave the closing ones none.
    HttpClient split(server.Ports().game);
    split.SendRaw("POST /api/data/set HTTP/1.1\r\n");
    // TCP keeps no boundaries between sends, so without the pause the request line and the fields
    // could reach the server in a single read.
    std::this_thread::sleep_for(50ms);
    // With both line ends these fields come to 8,181 bytes. A shorter padding would leave part of
    // the allowance unused, and the trailer might then fit.
    split.SendRaw("Transfer-Encoding: chunked\r\nPadding: " + std::string(8'140, 'x') + "\r\n\r\n2\r\n{}\r\n0\r\n" +
                  trailer(2'000) + "\r\n");
    EXPECT_EQ(split.Receive().Code(), ErrorCode::TooLarge);
    // After all the broken requests, an ordinary one on another port must still be served.
    EXPECT_EQ(HttpClient(server.Ports().time).Get("/users/").status, 200u);
}

TEST_F(BadInput, ARequestThatDripsIsCutOffWhileOthersAreServed) {
    // Has to be set before the server is built from the options. A short limit also keeps the test
    // short.
    options.requestTimeout = 1s;
    const server::Server server(options);
    HttpClient slow(server.Ports().game);
    // No line end follows, so the header stays unfinished and the request remains open while the
    // other client is served.
    slow.SendRaw("GET /users/ HTTP/1.1\r\nPadding: ");
    EXPECT_THAT(HttpClient(server.Ports().time).Get("/getTime").body,
                testing::MatchesRegex(R"(\{"dateTime":"[0-3][0-9]-[01][0-9]-[0-9]{4} [0-9:]{8}"\})"));

    // Sends a byte every 20 ms, for 20 seconds at most. A limit on silence alone would never run
    // out at that pace, so only one on the whole request, here one second, can cut it off.
    const auto drip = [&] {
        for (int i = 0; i < 1000; ++i, std::this_thread::sleep_for(20ms)) slow.SendRaw("x");
    };
    // Sending fails only once the closed connection is noticed, which can be some sends after the
    // server has closed it. If the loop runs to its end nothing is thrown and the test fails.
    EXPECT_THROW(drip(), std::runtime_error);
}

// Adds a configuration file to the fixture. Calls within one test share the folder and database,
// while each has a server of its own that is gone before the next call starts.
class Configuration : public BadInput {
protected:
    /// The announced version and the document served, for the game's document with `members` put in front.
    std::pair<int, std::string> Serve(const std::string& members) {
        options.configurationFile = folder / "configuration.json";
        // Drops the asset's opening brace and writes a new one ahead of the members, so these must
        // be blank or end in a comma: "note": 1, becomes the first member. The unnamed stream
        // closes at the end of the statement, which puts the whole file on disk before the server
        // starts.
        std::ofstream(options.configurationFile) << "{" << members << base::ReadAsset(kConfigurationAsset).substr(1);
        const server::Server server(options);
        HttpClient client(server.Ports().game);
        client.LogIn("phone");
        const auto version = client.Call(QueryCollection{"VERSION"}).documents.at(0).text;
        // The text of the version document is itself JSON and is parsed once more to get the
        // number.
        return {base::FromJson<VersionRecord>(version).currentVersion,
                client.Call(GetCatalogueMetadata{"SERVERDATA"}).documents.at(0).text};
    }
};

TEST_F(Configuration, ItsVersionFollowsItsContent) {
    const auto [version, document] = Serve("");
    EXPECT_GE(version, 0);
    EXPECT_EQ(FindConfigurationFault(document), std::nullopt);
    // White space behind the brace changes the bytes of the file but not its JSON content, so the
    // version must stay.
    EXPECT_EQ(Serve("\n  ").first, version);
    // An added member is new content. Only a difference is asked for, so the new version need not
    // be the greater one.
    EXPECT_NE(Serve(R"("note": 1,)").first, version);
}

}  // namespace
