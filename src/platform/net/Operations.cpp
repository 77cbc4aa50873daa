/*
 * Builds the HTTP request of an operation, stamped with the game and login tokens held at that
 * moment, and turns a failed or unreadable reply into a `BackendError`.
 */
#include "platform/net/Operations.h"

#include "protocol/Errors.h"

namespace platform {
namespace {

using engine::BackendError;
using protocol::ErrorCode;

// `ErrorOf` casts the protocol's code straight to an int, so the engine's constants must equal it;
// a mismatch stops the build.
static_assert(BackendError::kNotSignedIn == static_cast<int>(ErrorCode::NotSignedIn));
static_assert(BackendError::kSocialAccountTaken == static_cast<int>(ErrorCode::SocialAccountTaken));
static_assert(BackendError::kNoRecord == static_cast<int>(ErrorCode::NoRecord));
static_assert(BackendError::kRecordChanged == static_cast<int>(ErrorCode::RecordChanged));
static_assert(BackendError::kReceiptOfAnotherPlayer == static_cast<int>(ErrorCode::ReceiptOfAnotherPlayer));
static_assert(BackendError::kReceiptAlreadyGranted == static_cast<int>(ErrorCode::ReceiptAlreadyGranted));

}  // namespace

ServerLink::Request OperationRequest(const ServerLink& link, std::string_view path, std::string json) {
    return {.url = link.address.Url({engine::ServerPath::Port::Game, path}),
            .contentType = "application/json",
            .body = std::move(json),
            .gameToken = link.gameToken,
            .loginToken = link.loginToken};
}

BackendError ErrorOf(const engine::HttpReply& reply) {
    // The request itself went through, but `ReadOutcome` could not parse the reply.
    if (reply.error.empty()) return {.description = "The server's reply is unreadable"};
    const auto error = base::TryFromJson<protocol::Error>(reply.text);
    // Without a readable `protocol::Error`, the link's own text is all there is to report, and no
    // code is set.
    if (!error || error->description.empty()) return {.description = reply.error};
    return {static_cast<int>(error->code), error->description};
}

}  // namespace platform
