/*
 * Answers two GET routes, one with a fixed body and one with the server's current time as
 * formatted text; neither handler reads its request.
 */
#include "server/backend/Status.h"

#include "base/Json.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/http/Router.h"

namespace server {

void ServeStatus(const Context& context) {
    context.router.Get("/users/", [](const HttpRequest&, Respond respond) { respond({R"({"status":true})"}); });
    context.router.Get("/getTime", [](const HttpRequest&, Respond respond) {
        respond({base::ToJson(Fields{{"dateTime", FormatDate(UnixSeconds())}})});
    });
}

}  // namespace server
