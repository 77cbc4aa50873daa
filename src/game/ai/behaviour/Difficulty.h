#pragma once

#include <boost/describe/enum.hpp>

namespace game::ai {

BOOST_DEFINE_ENUM_CLASS(BehaviourProfileMode, EASY, MEDIUM, HARD)
/// Whether the computer plays as itself or is presented as online opponents.
BOOST_DEFINE_ENUM_CLASS(OfflineAIGameModeType, AI, FAKE_ONLINE)

}  // namespace game::ai
