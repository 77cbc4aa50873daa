/*
 * Turns events of the match into quick-chat lines. An occasion goes to every listening seat, and
 * each draws for itself whether to answer and with which line. The line is sent after a random
 * wait, or held back while the seat is aiming. Whether chat is ignored is checked both before the
 * wait and after it.
 */
#include "game/ai/seat/AIChat.h"

#include "game/ai/Settings.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::ai {
namespace {

constexpr float kPercent = 100;

struct ChatAnswer {
    float possibility = 0;
    /// Places in the list of quick-chat lines.
    std::vector<int> messages;
};
BOOST_DESCRIBE_STRUCT(ChatAnswer, (), (possibility, messages))

struct ChatSettings {
    Span waitRange;
    /// Three seats listen there, so each speaks this percentage less often.
    float probabilityDecreaseOf2v2 = 0;
    /// By the occasion's name.
    std::map<std::string, ChatAnswer> answers;
};
BOOST_DESCRIBE_STRUCT(ChatSettings, (), (waitRange, probabilityDecreaseOf2v2, answers))

const ChatSettings& Settings() {
    static const auto settings = core::Utility::LoadSettings<ChatSettings>("computer/chat");
    return settings;
}

bool IsSendMessage(float possibility) {
    // The decrease is a share of the chance itself: 60 lowered by 50 percent becomes 30, not 10.
    if (core::GameManager::Instance->gameType == core::GameType::TwoVsTwo)
        possibility -= possibility * Settings().probabilityDecreaseOf2v2 / kPercent;
    return Random::Range(0.0f, kPercent) <= possibility;
}

}  // namespace

void AIChat::Raise(ChatOccasion occasion) {
    if (core::GameManager::Instance->IsOnlineGame()) onOccasion.Raise(occasion);
}

void AIChat::Answer(ChatOccasion occasion) {
    // Every occasion needs an entry in the settings, since at() throws for a missing one.
    const ChatAnswer& answer = Settings().answers.at(base::EnumName(occasion));
    if (IsSendMessage(answer.possibility)) SendThisMessage(DrawFrom(answer.messages));
}

void AIChat::OnAITurnExecutionFinish() {
    // Must be cleared first, or the held line would only be stored again. The exchange empties the
    // slot, so a line goes out once.
    isShooting = false;
    if (const auto message = std::exchange(pendingMessageToSend, std::nullopt)) SendThisMessage(*message);
}

void AIChat::SendThisMessage(int index) {
    if (core::DataManager::Instance->IgnoreChatMessage) return;
    if (isShooting) {
        // Replaces any line already held.
        pendingMessageToSend = index;
    } else {
        Invoke(Settings().waitRange.Draw(), [this, index] { SendMessage(index); });
    }
}

void AIChat::SendMessage(int index) {
    // The seat may have begun to aim during the wait. The line is then dropped, not held for
    // later.
    if (!isShooting && !core::DataManager::Instance->IgnoreChatMessage) myPlayer.SendChatMessage(index);
}

}  // namespace game::ai
