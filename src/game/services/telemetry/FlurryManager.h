#pragma once

#include "game/Game.h"

namespace game::services {

struct ProductData;

/// One parameter of an analytics event. The dashboards expect enumerations by name and booleans as "True" and "False".
struct EventParameter {
    template <class Value>
    EventParameter(std::string_view key, const Value& value) : key(key) {
        if constexpr (std::is_same_v<Value, bool>) {
            text = value ? "True" : "False";
        } else if constexpr (std::is_enum_v<Value>) {
            text = base::EnumName(value);
        } else if constexpr (std::is_arithmetic_v<Value>) {
            text = fmt::to_string(value);
        } else {
            text = value;
        }
    }

    std::string key;
    std::string text;
};

/// Analytics. Logging is static, so that it is safe at any time; without an instance the event is dropped.
class FlurryManager : public Component {
public:
    static inline Ref<FlurryManager> Instance;

    using Component::Component;

    static void LogEvent(std::string_view eventName, const std::vector<EventParameter>& parameters = {});
    static void LogIAPEvent(const ProductData& productData, const std::string& transactionId);

private:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace game::services
