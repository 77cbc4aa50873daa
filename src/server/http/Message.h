#pragma once

#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/Errors.h"

namespace server {

using Fields = std::map<std::string, std::string>;

struct HttpRequest {
    std::string path;
    Fields query;
    std::string body;
    std::string gameToken;
    std::string bearerToken;
    std::string peerAddress;
};

struct HttpResponse {
    std::string body;
    unsigned status = 200;
    std::string contentType = "application/json";
};

/// Call it once, on the network thread, now or later.
using Respond = std::function<void(HttpResponse)>;

/// Thrown by a handler or by database work to turn a request down. The description goes to the client.
class Refusal : public std::runtime_error {
public:
    Refusal(protocol::ErrorCode code, const std::string& description) : std::runtime_error(description), code(code) {}

    protocol::ErrorCode Code() const { return code; }

private:
    protocol::ErrorCode code;
};

HttpResponse ErrorResponse(protocol::ErrorCode code, std::string description);

/// A Refusal or a base::JsonError is the client's fault and is explained. Anything else is logged and stays here.
HttpResponse ErrorResponse(std::exception_ptr failure);

/// Decodes a query or a form body. Throws a Refusal when it is malformed.
Fields ParseForm(std::string_view encoded);

/// Refuses a text that is empty, longer than `maxBytes` or not base::IsPlainText.
void RequireText(std::string_view name, std::string_view text, size_t maxBytes);
/// Refuses only what RequireText refused before it took DEL and the C1 controls for controls too: a text that is
/// empty, longer than `maxBytes`, or holds a character below U+0020. For a text that finds what may have been stored
/// then. Only UTF-8 could ever come in a JSON body, and other bytes would fail in PostgreSQL, so they are refused.
void RequireStoredText(std::string_view name, std::string_view text, size_t maxBytes);
/// Refuses as RequireText does, and also a text that would not show as a name (base::IsShowableName).
void RequireName(std::string_view name, std::string_view text, size_t maxBytes);

}  // namespace server
