/*
 * Names the objects and calls that clients exchange and gives short access to the realtime
 * service. Room calls go through CallRoom to the room's shared channel, while seat calls go
 * through the network object of one seat. Sender and receiver find each other by these strings
 * alone.
 */
#pragma once

#include "engine/services/Realtime.h"
#include "game/Game.h"

// The names that clients must agree on. docs/online.md lists each call's arguments and who may make it.

namespace game::online {

namespace Templates {
constexpr auto kPerson = "PunOnlinePlayer";
constexpr auto kComputer = "PunAIPlayer";
}  // namespace Templates

namespace RoomCalls {
// The strings travel as they are, so changing one cuts off clients that still use the old
// spelling.
constexpr auto kOpponentLeft = "OnOpponentLeft";
constexpr auto kChat = "OnChatReceived_RPC";
constexpr auto kChat2v2 = "OnChatReceived2v2_RPC";
constexpr auto kSeatList = "OnNetworPlayerDataRecieved_RPC";
constexpr auto kSnapshot = "OnRejoinData_RPC";
constexpr auto kRematchRequest = "OnPlayAgainReceived_RPC";
constexpr auto kRematchRequest2v2 = "OnPlayAgainReceived2v2_RPC";
constexpr auto kRematch = "OnPlayAgain_RPC";
constexpr auto kRematch2v2 = "OnPlayAgain2v2_RPC";
constexpr auto kMakeSeats = "OnFakeOnlineBotGameStart";
constexpr auto kInventBots = "OnGenerateOnlineBotsProfiles";
constexpr auto kAddBot = "AddBotProfile";
constexpr auto kRotation = "SetCarromRotation";
}  // namespace RoomCalls

namespace SeatCalls {
constexpr auto kAim = "SetTrajectory";
constexpr auto kPlace = "SetStriker";
constexpr auto kShoot = "OnShoot";
constexpr auto kPositions = "OnShotDataAquired";
constexpr auto kShotOverVote = "OnReady";
constexpr auto kTimeOverVote = "OnReadyTimeOver";
constexpr auto kChangeTurn = "ChangeTurn";
constexpr auto kTimeOver = "OnTimeOverRPC";
constexpr auto kSeatIndex = "SetPlayerIndex";
constexpr auto kAimAssist = "OnAimAssistEnable";
}  // namespace SeatCalls

inline Realtime& Rooms() {
    return Service<Realtime>();
}

// The arguments must fit the handler in number, order and type. The sender is not among them:
// kAddBot goes out with a text and an index, and AddBotProfile receives a CallSender besides.
void CallRoom(const std::string& name, CallTarget target, const auto&... arguments) {
    Rooms().RoomChannel().Call(name, target, arguments...);
}

}  // namespace game::online
