/*
 * Turns failures into HTTP replies and checks the text that requests carry. ParseForm and the
 * Require functions throw a Refusal on bad input, and the ErrorResponse that takes an exception
 * makes a reply of it, with the status that fits its code. No state is kept between calls.
 */
#include "server/http/Message.h"

#include <algorithm>

#include <boost/url/parse_query.hpp>

#include "base/Json.h"
#include "base/Texts.h"
#include "server/Log.h"

namespace server {
namespace {

using protocol::ErrorCode;

// A code without a case of its own is answered with 409, so a new ErrorCode that means something
// else needs a line here.
unsigned StatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::BadRequest: return 400;
        case ErrorCode::NotSignedIn:
        case ErrorCode::BadCredentials: return 401;
        case ErrorCode::WrongGameToken:
        case ErrorCode::Forbidden: return 403;
        case ErrorCode::NotFound:
        case ErrorCode::NoRecord: return 404;
        case ErrorCode::TooLarge:
        case ErrorCode::StorageFull: return 413;
        case ErrorCode::TooManyAttempts: return 429;
        case ErrorCode::ServerFault: return 500;
        case ErrorCode::Busy: return 503;
        default: return 409;
    }
}

}  // namespace

HttpResponse ErrorResponse(ErrorCode code, std::string description) {
    return {.body = base::ToJson(protocol::Error{code, std::move(description)}), .status = StatusOf(code)};
}

// `failure` must not be null. The std::exception handler stands last, as it would otherwise take
// what the handlers before it are for.
HttpResponse ErrorResponse(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return ErrorResponse(refusal.Code(), refusal.what());
    } catch (const base::JsonError& error) {
        return ErrorResponse(ErrorCode::BadRequest, error.what());
    } catch (const std::exception& error) {
        // The cause goes to the log alone; the client gets a fixed text that gives away nothing
        // internal.
        Log().error("A request failed: {}", error.what());
        return ErrorResponse(ErrorCode::ServerFault, "The server could not complete the request");
    }
}

Fields ParseForm(std::string_view encoded) {
    if (encoded.empty()) return {};
    // Boost 1.81 reads on to a terminating zero, wherever the view ends.
    const std::string terminated(encoded);
    // The pairs are views into `terminated`, which has to live until the loop below has decoded
    // them.
    const auto pairs = boost::urls::parse_query(terminated);
    if (!pairs) throw Refusal(ErrorCode::BadRequest, "Malformed form or query");
    boost::urls::encoding_opts form;
    // In a form a plus stands for a blank: `a+b%2B` decodes to `a b+`.
    form.space_as_plus = true;
    Fields fields;
    for (const auto& pair : *pairs) fields.emplace(pair.key.decode(form), pair.value.decode(form));
    return fields;
}

// The limit counts bytes, not characters: "é" takes two of them in UTF-8.
void RequireText(std::string_view name, std::string_view text, size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes || !base::IsPlainText(text)) {
        throw Refusal(ErrorCode::BadRequest, fmt::format("{}: expected a text of 1 to {} bytes of UTF-8 without "
                                                         "control characters",
                                                         name, maxBytes));
    }
}

void RequireStoredText(std::string_view name, std::string_view text, size_t maxBytes) {
    // The bytes are compared as unsigned, since where char is signed those of "é" (C3 A9) would be
    // negative and pass for controls. DEL (7F) is not below the blank and gets by this test.
    const bool hasControls = std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
    if (text.empty() || text.size() > maxBytes || hasControls || !base::IsUtf8(text)) {
        throw Refusal(ErrorCode::BadRequest, fmt::format("{}: expected a text of 1 to {} bytes of UTF-8 without "
                                                         "characters below U+0020",
                                                         name, maxBytes));
    }
}

void RequireName(std::string_view name, std::string_view text, size_t maxBytes) {
    // Runs first, so that the name check sees only text that is not empty and within the limit.
    RequireText(name, text, maxBytes);
    if (!base::IsShowableName(text)) {
        throw Refusal(ErrorCode::BadRequest,
                      fmt::format("{}: expected a name that shows, without changes of direction, noncharacters, "
                                  "separators of lines or a mark at its start",
                                  name));
    }
}

}  // namespace server
