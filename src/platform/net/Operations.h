#pragma once

#include <variant>

#include "base/Json.h"
#include "engine/services/Backend.h"
#include "platform/net/ServerLink.h"

// The client's half of the operations in protocol/.

namespace platform {

ServerLink::Request OperationRequest(const ServerLink& link, std::string_view path, std::string json);

/// The request for an operation, made for the player who is signed in now.
template <class Operation>
ServerLink::Request OperationRequest(const ServerLink& link, const Operation& operation) {
    return OperationRequest(link, Operation::kPath, base::ToJson(operation));
}

engine::BackendError ErrorOf(const engine::HttpReply& reply);

template <class Reply>
std::variant<Reply, engine::BackendError> ReadOutcome(const engine::HttpReply& reply) {
    if (reply.error.empty()) {
        if (auto read = base::TryFromJson<Reply>(reply.text)) return std::move(*read);
    }
    return ErrorOf(reply);
}

}  // namespace platform
