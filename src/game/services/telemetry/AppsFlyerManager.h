#pragma once

#include "game/Game.h"

namespace game::services {

struct ProductData;

/// Attribution. Logging is static, so that it is safe at any time; without an instance the event is dropped.
class AppsFlyerManager : public Component {
public:
    static inline Ref<AppsFlyerManager> Instance;

    using Component::Component;

    static void LogRegisterEvent();
    static void LogLoginEvent();
    static void LogLevelUpEvent(int level);
    static void LogIAPEvent(const ProductData& productData, const std::string& orderId);

private:
    void Awake() override { Instance = this; }
    void Start() override;
};

}  // namespace game::services
