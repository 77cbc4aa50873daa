/*
 * Sends registration, login, payment and push token reports and fetches the server's time, each as
 * a routine. A routine builds an Exchange, waits for Answered and only then looks at the reply.
 * Registration, login and payment reports can go out once more when the server turns them down,
 * while an unreachable server or a server failure brings no repeat here. With the publisher's test
 * setting these reports are not sent.
 */
#include "game/services/backend/APIManager.h"

#include "engine/services/Device.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/services/backend/ServerContants.h"

namespace game::services {
namespace {

using core::DataManager;
using engine::Http;
using engine::HttpReply;
using engine::ServerPath;

struct DTSModel {
    std::string status;
    std::string description;

    // This status is text and succeeds with "200"; the one in ADMModel is a number and succeeds
    // with 0, so the two checks are not interchangeable.
    bool IsSuccess() const { return status == "200"; }
};
BOOST_DESCRIBE_STRUCT(DTSModel, (), (status, description))

struct ADMModel {
    int status = 0;
    std::string message;

    bool IsSuccess() const { return status == 0; }
};
BOOST_DESCRIBE_STRUCT(ADMModel, (), (status, message))

struct ServerDateTimeData {
    std::string dateTime;
};
BOOST_DESCRIBE_STRUCT(ServerDateTimeData, (), (dateTime))

struct BaseModel {
    bool status = false;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(BaseModel, (), (status, message))

struct FirebaseTokenModel {
    BaseModel response;
    std::string data;
};
BOOST_DESCRIBE_STRUCT(FirebaseTokenModel, (), (response, data))

/// The server has recorded the report, or would refuse it again for what it says. Turned away for now (too many
/// reports) or failing, it has recorded nothing, and the report is still to go.
bool WasDelivered(const HttpReply& reply) {
    constexpr int kTooManyRequests = 429;
    constexpr int kFirstServerFault = 500;
    // A status of 400 counts as delivered, while 429 and 503 do not, and neither does a request
    // that never reached the server.
    return reply.WasReached() && reply.status != kTooManyRequests && reply.status < kFirstServerFault;
}

/// A request that a routine can wait for. Its reply may safely come after the routine has been stopped.
class Exchange {
public:
    static Exchange Get(ServerPath path, const Http::Fields& query = {}) {
        Exchange exchange;
        Service<Http>().Get(path, query, Http::kUsualTimeout, exchange.Receiver());
        return exchange;
    }

    static Exchange Post(ServerPath path, const Http::Fields& form) {
        Exchange exchange;
        Service<Http>().PostForm(path, form, exchange.Receiver());
        return exchange;
    }

    Routine Answered() const {
        // The condition captures this, so the Exchange must outlive the wait; callers keep it as a
        // local of the routine that awaits.
        co_await Until([this] { return reply->has_value(); });
    }

    // Call this only after Answered has finished: value() throws while there is no reply.
    const HttpReply& Reply() const { return reply->value(); }

    /// Nothing for a reply that is empty or is not such a record.
    template <class Model>
    std::optional<Model> Read() const {
        return base::TryFromJson<Model>(Reply().text);
    }

    /// The server took the report, and answered that it turned it down.
    template <class Model>
    bool IsTurnedDown() const {
        const auto model = Read<Model>();
        // For DTSModel, an HTTP status of 200 with a body status of "401" is turned down. A body
        // that cannot be read is not, and so brings no retry.
        return WasDelivered(Reply()) && model && !model->IsSuccess();
    }

private:
    Http::Callback Receiver() const {
        // The callback holds its own share of the reply slot, so a late reply still has somewhere
        // to go after the Exchange is gone.
        return [reply = reply](const HttpReply& received) { *reply = received; };
    }

    std::shared_ptr<std::optional<HttpReply>> reply = std::make_shared<std::optional<HttpReply>>();
};

bool UseRetry(bool& isUsed) {
    // The first call finds false, sets the flag and returns true; later calls return false.
    // Callers test for a refusal first, so that only a refusal uses up the retry.
    return !std::exchange(isUsed, true);
}

Routine PostPushToken(ServerPath path, Http::Fields form, std::function<void(bool)> action) {
    const Exchange exchange = Exchange::Post(path, form);
    co_await exchange.Answered();
    const auto model = exchange.Read<FirebaseTokenModel>();
    // Success takes three things: no error on the way, a readable body and a true status inside
    // `response`.
    Call(action, exchange.Reply().error.empty() && model && model->response.status);
}

}  // namespace

APIManager::APIManager(GameObject& object)
    : Component(object), publisher(core::Utility::LoadSettings<PublisherSettings>("publisher")) {}

Routine APIManager::RegisterUserDTS() {
    if (publisher.isTest) co_return;
    const Exchange report = Exchange::Post(ServerContants::kRegistrationReport, RegistrationForm(publisher));
    co_await report.Answered();
    if (report.IsTurnedDown<DTSModel>() && UseRetry(isRegisterAPICalledOnce)) StartCoroutine(RegisterUserDTS());
}

Routine APIManager::LoginUserDTS() {
    if (publisher.isTest) co_return;
    const Exchange report = Exchange::Post(ServerContants::kLoginReport, LoginForm(publisher));
    co_await report.Answered();
    if (report.IsTurnedDown<DTSModel>() && UseRetry(isLoginAPICalledOnce)) StartCoroutine(LoginUserDTS());
}

Routine APIManager::PurchaseItemDTS(std::string orderId, ProductData productData, std::function<void(bool)> delivered) {
    // In test mode nothing is sent, but the caller still gets its answer, true.
    if (publisher.isTest) co_return Call(delivered, true);
    const Exchange report =
        Exchange::Post(ServerContants::kPaymentReport, PaymentForm(publisher, orderId, productData));
    co_await report.Answered();
    // A refusal also counts as delivered. The retry below passes no callback, so the caller is
    // answered once for each call.
    Call(delivered, WasDelivered(report.Reply()));
    if (report.IsTurnedDown<DTSModel>() && UseRetry(isPurchaseAPICalledOnce)) {
        StartCoroutine(PurchaseItemDTS(orderId, productData));
    }
}

Routine APIManager::PurchaseItemADM(std::string orderId, std::string productId, std::string price,
                                    std::function<void(bool)> delivered) {
    if (publisher.isTest) co_return Call(delivered, true);
    const Exchange relay =
        Exchange::Get(ServerContants::kPaymentRelay, PaymentRelayQuery(publisher, orderId, productId, price));
    co_await relay.Answered();
    Call(delivered, WasDelivered(relay.Reply()));
    // Payments through the relay have a retry flag of their own, so a retry of the other payment
    // report does not use up this one.
    if (relay.IsTurnedDown<ADMModel>() && UseRetry(isPurchaseAPICalledOnceADM)) {
        StartCoroutine(PurchaseItemADM(orderId, productId, price));
    }
}

Routine APIManager::CallGetCurrentTimeAPI(std::function<void(bool)> action) {
    std::string& serverTime = DataManager::Instance->serverTime;
    if (serverTime.empty()) {
        const Exchange exchange = Exchange::Get(ServerContants::GET_CURRENT_TIME);
        co_await exchange.Answered();
        // Another call may have set it meanwhile, and the clock must be started only once.
        if (serverTime.empty()) {
            const auto time =
                engine::ParseDate(exchange.Read<ServerDateTimeData>().value_or(ServerDateTimeData{}).dateTime);
            // If no date can be read, the device's local time is used. The `true` below therefore
            // means that this call set the time, not that the server supplied it.
            serverTime = engine::FormatDate(time.value_or(engine::Time::LocalNow()));
            co_return Call(action, true);
        }
    }
    // Reached when the time was set before this call, or by another call during the wait.
    Call(action, false);
}

Routine APIManager::DoSetFCMToken(std::string pushToken, std::function<void(bool)> action) {
    const Http::Fields form{{"deviceId", Service<engine::Device>().UniqueIdentifier()},
                            {"facebookId", DataManager::Instance->playerData.facebookId},
                            {"firebaseToken", std::move(pushToken)}};
    // The routine takes the form by value, so the fields live on after this method has returned.
    return PostPushToken(ServerContants::SET_FCM_TOKEN, form, std::move(action));
}

Routine APIManager::DoRomoveFacebookId(std::string fbId, std::function<void(bool)> action) {
    return PostPushToken(ServerContants::REMOVE_FCM_TOKEN, {{"facebookId", std::move(fbId)}}, std::move(action));
}

}  // namespace game::services
