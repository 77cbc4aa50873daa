/*
 * Decides whether a name is translated or shown as it stands, and builds the winner's line from
 * the result, so both follow the same rule.
 */
#include "game/screens/match/PlayerNames.h"

#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"

namespace game::screens {

using core::LocalizationManager;

std::string ShownName(std::string_view name) {
    return core::GameManager::Instance->IsLocalGame() ? LocalizationManager::GetTranslation(name) : std::string(name);
}

std::string WinsText(std::string_view winnerName) {
    return LocalizationManager::GetTranslation("{NAME} Wins", "{NAME}", ShownName(winnerName));
}

}  // namespace game::screens
