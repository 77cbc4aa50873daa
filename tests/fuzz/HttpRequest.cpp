// A request as it arrives on any of the server's ports: HTTP framing within the server's limits, then the query of the
// target and, for the form posts, the body.
#include <cstdint>
#include <string_view>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "server/http/Message.h"

namespace http = boost::beast::http;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(8 * 1024);
    parser.body_limit(256 * 1024);
    parser.eager(true);
    boost::beast::error_code error;
    parser.put(boost::asio::buffer(data, size), error);
    if (error || !parser.is_done()) return 0;

    const auto& message = parser.get();
    const std::string_view target = message.target();
    try {
        if (const size_t mark = target.find('?'); mark != std::string_view::npos) {
            for (const auto& [key, value] : server::ParseForm(target.substr(mark + 1))) {
                server::RequireText(key, value, 64);
            }
        }
        server::ParseForm(message.body());
    } catch (const server::Refusal&) {
    }
    return 0;
}
