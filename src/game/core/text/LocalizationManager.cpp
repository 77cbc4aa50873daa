#include "game/core/text/LocalizationManager.h"

#include "base/Strings.h"
#include "engine/services/Localization.h"

namespace game::core {

std::string LocalizationManager::GetTranslation(std::string_view term) {
    return Service<Localization>().Translate(term);
}

std::string LocalizationManager::GetTranslation(std::string_view term, std::string_view placeholder,
                                                std::string_view value) {
    return base::ReplaceAll(GetTranslation(term), placeholder, value);
}

}  // namespace game::core
