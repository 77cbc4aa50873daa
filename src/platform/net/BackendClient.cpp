/*
 * Sends the game's operations to the server one at a time and hands typed results to the callers.
 * Each public call builds a request and a listener and puts them in the queue `calls`, whose front
 * is the call in flight. When its reply comes, the next call goes out and the listeners read the
 * reply, then post success or failure through the link. `versions` and `link.loginToken` carry
 * what earlier replies taught into later requests.
 */
#include "platform/net/BackendClient.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "platform/net/InstallSecret.h"
#include "platform/net/Operations.h"
#include "protocol/FriendOperations.h"
#include "protocol/configuration/Validator.h"

namespace platform {
namespace {

using engine::Backend;
using engine::BackendError;
using engine::HttpReply;

const BackendError kNoSecret{.description = "The installation's secret can be neither read nor stored"};

Backend::PlayerDetails ToDetails(const protocol::PlayerDetails& details) {
    return {details.playerId, details.displayName, details.userName};
}

Backend::Documents ToDocuments(const protocol::Documents& reply) {
    Backend::Documents documents;
    for (const base::RawJson& document : reply.documents) documents.push_back(document.text);
    return documents;
}

std::string ToAttachment(const protocol::Attachment& reply) {
    return reply.attachment;
}

}  // namespace

template <class Operation, class Reply, class Convert>
void BackendClient::Request(const Operation& operation, Answer<Reply> answer, Convert convert) {
    // The conversion runs as soon as the reply is read, even if the caller gave no success
    // callback. SignIn depends on this, because its conversion stores the new login.
    const auto listener = [this, answer = std::move(answer), convert](const HttpReply& reply) {
        const auto outcome = ReadOutcome<typename Operation::Reply>(reply);
        if (const auto* error = std::get_if<BackendError>(&outcome)) return Fail(answer.failure, *error);
        const Reply converted = convert(std::get<0>(outcome));
        if (answer.success) link.post(std::bind_front(answer.success, converted));
    };
    // The request is built now, when the call joins the queue, not when its turn comes.
    Enqueue({OperationRequest(link, operation), {listener}});
}

template <class Operation>
void BackendClient::SignIn(const Operation& operation, Answer<Login> answer) {
    Request(operation, std::move(answer), [this](const protocol::Login& login) {
        link.loginToken = login.token;
        // Versions read under the previous login must not be named in saves made under the new
        // one.
        versions.clear();
        return Login{{login.socialId, login.socialName}, login.playerId};
    });
}

engine::Http::Callback BackendClient::Acknowledge(Answer<> answer) const {
    return [this, answer = std::move(answer)](const HttpReply& reply) {
        // It must at least be a JSON object: a hotspot's sign-in page also comes with status 200.
        const auto outcome = ReadOutcome<std::map<std::string, base::RawJson>>(reply);
        if (const auto* error = std::get_if<BackendError>(&outcome)) return Fail(answer.failure, *error);
        if (answer.success) link.post(answer.success);
    };
}

void BackendClient::Fail(Failure failure, BackendError error) const {
    // A caller may leave the failure callback out; the error is then dropped.
    if (failure) link.post(std::bind_front(std::move(failure), std::move(error)));
}

void BackendClient::Connect(std::string gameToken) {
    link.gameToken = std::move(gameToken);
}

std::optional<protocol::DeviceCredentials> BackendClient::CredentialsOf(const DeviceLogin& device) const {
    // With isAppleId set, the install secret is not loaded, so the result is never nullopt.
    // Otherwise nullopt means that it could not be loaded, and the callers then report kNoSecret
    // without queueing anything.
    const auto secret = device.isAppleId ? "" : LoadInstallSecret(secretFile);
    if (!secret) return std::nullopt;
    return protocol::DeviceCredentials{device.deviceId, device.platform, *secret};
}

void BackendClient::LoginWithDevice(const DeviceLogin& device, Answer<Login> answer) {
    const auto credentials = CredentialsOf(device);
    if (!credentials) return Fail(answer.failure, kNoSecret);
    SignIn(protocol::LoginWithDevice{*credentials}, std::move(answer));
}

void BackendClient::LoginWithSocialToken(std::string accessToken, Answer<Login> answer) {
    SignIn(protocol::LoginWithSocialToken{std::move(accessToken)}, std::move(answer));
}

void BackendClient::LinkSocialAccount(std::string accessToken, Answer<SocialIdentity> answer) {
    Request(protocol::LinkSocialAccount{std::move(accessToken)}, std::move(answer),
            [](const protocol::SocialIdentity& linked) {
                return SocialIdentity{linked.socialId, linked.socialName};
            });
}

void BackendClient::UnlinkDevice(const DeviceLogin& device, Answer<> answer) {
    const auto credentials = CredentialsOf(device);
    if (!credentials) return Fail(answer.failure, kNoSecret);
    Enqueue({OperationRequest(link, protocol::UnlinkDevice{*credentials}), {Acknowledge(std::move(answer))}});
}

void BackendClient::GetPlayerDetails(Answer<PlayerDetails> answer) {
    Request(protocol::GetPlayerDetails{}, std::move(answer), ToDetails);
}

void BackendClient::SetDisplayName(std::string name, Answer<PlayerDetails> answer) {
    Request(protocol::SetDisplayName{std::move(name)}, std::move(answer), ToDetails);
}

void BackendClient::QueryCollection(std::string name, Answer<Documents> answer) {
    Request(protocol::QueryCollection{std::move(name)}, std::move(answer), ToDocuments);
}

void BackendClient::GetCatalogueMetadata(std::string key, Answer<Documents> answer) {
    Request(protocol::GetCatalogueMetadata{std::move(key)}, std::move(answer), ToDocuments);
}

// The version read is what the next saves of the key name, so that none replaces a record that another device saved
// meanwhile. A server that keeps none is sent none.
void BackendClient::GetAttachment(std::string key, Answer<std::string> answer) {
    // Handled here rather than by Request because both outcomes can change `versions`: the error
    // code can show that there is no record, and the reply can carry a version. The listener holds
    // its own copy of the key, since the original is moved into the request below.
    const auto listener = [this, key, answer = std::move(answer)](const HttpReply& reply) {
        const auto outcome = ReadOutcome<protocol::Attachment>(reply);
        if (const auto* error = std::get_if<BackendError>(&outcome)) {
            // This entry sets a key known to have no record apart from one never read, for which
            // SetPlayerData passes no version at all.
            if (error->code == BackendError::kNoRecord) versions[key] = "";
            return Fail(answer.failure, *error);
        }
        const protocol::Attachment& read = std::get<0>(outcome);
        if (read.version) versions[key] = *read.version;
        if (answer.success) link.post(std::bind_front(answer.success, read.attachment));
    };
    Enqueue({OperationRequest(link, protocol::GetAttachment{std::move(key)}), {listener}});
}

void BackendClient::PeekAttachment(std::string key, Answer<std::string> answer) {
    // Unlike GetAttachment it leaves `versions` alone, so a look at the record does not change
    // which version the next save names.
    Request(protocol::GetAttachment{std::move(key)}, std::move(answer), ToAttachment);
}

// A save holds the whole record, so it takes the place of one that is still waiting and answers for both. A slow
// connection thus never builds up a backlog.
void BackendClient::SetPlayerData(Save save, Answer<> answer) {
    Call call;
    // The waiting call is taken out whole, so its listeners stay in `call` and get the same reply
    // as the new one. Its value and attachment give way to the new ones, but its transactions must
    // not be lost: if [A, B] waits and [B, C] comes, the request names [B, C, A].
    if (CanReplaceLastCall(save)) {
        call = std::move(calls.back());
        calls.pop_back();
        auto& granted = save.grantedTransactions;
        for (const std::string& id : call.save->grantedTransactions) {
            if (std::ranges::count(granted, id) == 0) granted.push_back(id);
        }
    }
    const auto version = versions.find(save.key);
    // Built only after the merge, so that it holds the joined transactions. Every save raises the
    // count, so a replacement carries a higher number than the save it replaces.
    call.request = OperationRequest(
        link, protocol::SetPlayerData{save.key, save.value, save.attachment, ++saveCount, save.grantedTransactions,
                                      version == versions.end() ? std::nullopt : std::optional(version->second)});
    call.listeners.push_back(Acknowledge(std::move(answer)));
    // Moved last, since the request above reads from it. A filled `save` is also what marks the
    // call as a save for later merging and for FinishSaves.
    call.save = std::move(save);
    Enqueue(std::move(call));
}

bool BackendClient::CanReplaceLastCall(const Save& save) const {
    // The front call is already under way, so a lone call cannot be replaced any more. With two or
    // more, the last one is still waiting, and its replacement goes back to the same place.
    if (calls.size() < 2) return false;
    const Call& last = calls.back();
    // Only the very last call is considered, which keeps the order towards other operations. A
    // save queued under another login token is left as it is, because it belongs to that login.
    return last.save && last.save->key == save.key && last.request.loginToken == link.loginToken;
}

void BackendClient::RedeemReceipt(std::string receipt, Answer<> answer) {
    Enqueue({OperationRequest(link, protocol::RedeemReceipt{std::move(receipt)}), {Acknowledge(std::move(answer))}});
}

void BackendClient::ListFriends(Answer<std::vector<Friend>> answer) {
    Request(protocol::ListFriends{}, std::move(answer), [this](const protocol::Friends& reply) {
        std::vector<Friend> friends;
        for (const protocol::Friend& entry : reply.friends) {
            friends.push_back(
                {{{entry.socialId, entry.socialName}, entry.playerId}, link.address.Resolve(entry.picture)});
        }
        return friends;
    });
}

void BackendClient::ListFriendEntries(std::string key, Answer<std::vector<FriendEntry>> answer) {
    Request(protocol::ListFriendEntries{std::move(key)}, std::move(answer), [](const protocol::FriendEntries& reply) {
        std::vector<FriendEntry> entries;
        for (const auto& entry : reply.entries)
            entries.push_back({entry.playerId, entry.value, entry.created, entry.modified});
        return entries;
    });
}

void BackendClient::GetFriendAttachment(std::string playerId, std::string key, Answer<std::string> answer) {
    Request(protocol::GetFriendAttachment{std::move(playerId), std::move(key)}, std::move(answer), ToAttachment);
}

std::optional<std::string> BackendClient::FindConfigurationFault(std::string_view document) const {
    // Checked on the spot, with no request to the server.
    return protocol::FindConfigurationFault(document);
}

void BackendClient::FinishSaves(std::chrono::milliseconds patience) {
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The timer also wakes the loop below, which sleeps until some event comes; without it, a
    // silent connection would hold the caller past its patience.
    deadline.start(patience);
    const auto isSave = [](const Call& call) { return call.save.has_value(); };
    // Waits for every queued save, and thus also for the calls ahead of it, as the queue is
    // answered in order. Saves left when the time is up stay queued. User input is held back
    // meanwhile, but other events and callbacks do run inside this call.
    while (deadline.isActive() && std::ranges::any_of(calls, isSave)) {
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
}

void BackendClient::SendInTurn(ServerLink::Request request, engine::Http::Callback done) {
    // Takes a request built elsewhere and gives its raw reply to `done`. It keeps its turn among
    // the other calls, but leaves through SendAfterItsLogin.
    Enqueue({.request = std::move(request), .listeners = {std::move(done)}, .waitsForItsLogin = true});
}

void BackendClient::Enqueue(Call call) {
    calls.push_back(std::move(call));
    // A size of one means that the queue was idle. Otherwise a call is in flight, and its answer
    // will send this one in turn.
    if (calls.size() == 1) SendFirst();
}

void BackendClient::SendFirst() {
    auto answered = [this](const HttpReply& reply) {
        // Taken out first, because the pop destroys the call that holds them.
        const auto listeners = std::move(calls.front().listeners);
        calls.pop_front();
        // The next call must go out before the listeners run. A listener may queue a call of its
        // own, and if the queue is empty Enqueue sends that at once; sending the front after the
        // listeners would then send it twice.
        if (!calls.empty()) SendFirst();
        for (const auto& listener : listeners) listener(reply);
    };
    // A push token's removal, for one, goes beside the queue with the login that the sign-out may end.
    if (calls.front().waitsForItsLogin) return link.SendAfterItsLogin(calls.front().request, std::move(answered));
    link.Send(calls.front().request, std::move(answered));
}

}  // namespace platform
