/*
 * Gives invented opponents a name and a picture, either from a stored shuffled order of identities
 * or as a numbered guest. The order and the cursor into it live in DataManager, while botIndexes
 * is the parsed copy that Init must fill before named identities can be handed out. Each named
 * identity moves the cursor on by one, and an order that is used up is replaced by a new shuffle.
 */
#include "game/ai/matches/FakeBotManager.h"

#include <ranges>

#include <fmt/ranges.h>

#include "base/Strings.h"
#include "game/ai/Settings.h"
#include "game/core/AssetManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"

namespace game::ai {
namespace {

using core::AssetManager;
using core::DataManager;

constexpr IntSpan kPercentage{1, 100};
constexpr IntSpan kGuestNumber{10000, 99999};

}  // namespace

FakeBotManager::FakeBotManager(GameObject& object)
    : Component(object), FakeNames(core::Utility::LoadSettings<FakeNames>("computer/names")) {}

void FakeBotManager::Init() {
    botIndexes.clear();
    const std::string stored = DataManager::Instance->RandomBotNamesArray;
    for (const std::string& part : base::Split(stored, ',')) {
        // Parts that are not numbers are dropped; the check below then judges what is left.
        if (const auto index = base::ParseNumber<int>(part)) botIndexes.push_back(*index);
    }
    if (!IsOrderUsable()) GenerateRandomBotNameArray();
}

bool FakeBotManager::IsOrderUsable() const {
    // The list of names may have changed since the order was stored.
    const IntSpan identities{0, IdentityCount() - 1};
    const int cursor = DataManager::Instance->CurrentBotNameIndex;
    // A cursor equal to the order's length means that the order is used up. Every index is checked
    // because Identity reads both lists without bounds checks.
    return identities.Contains(cursor) && cursor < std::ssize(botIndexes) &&
           std::ranges::all_of(botIndexes, [&](int index) { return identities.Contains(index); });
}

void FakeBotManager::GenerateRandomBotNameArray() {
    botIndexes.resize(IdentityCount());
    std::iota(botIndexes.begin(), botIndexes.end(), 0);
    // Each place is swapped with a random one, so the result remains a permutation and no identity
    // appears twice in one order.
    for (int& index : botIndexes) std::swap(index, botIndexes[Random::Range(0, IdentityCount())]);
    DataManager::Instance->CurrentBotNameIndex = 0;
    DataManager::Instance->RandomBotNamesArray = fmt::to_string(fmt::join(botIndexes, ","));
}

FakeBotData FakeBotManager::GetFakeBotData() {
    // The draw is at least 1 and at most 100, so a probability of 0 gives only guests. A guest
    // leaves the cursor where it is.
    if (kPercentage.Draw() > fakeDataProbability || !IsOrderUsable()) return GetGuestFakeBotData();
    const int cursor = DataManager::Instance->CurrentBotNameIndex;
    FakeBotData identity = Identity(botIndexes[cursor]);
    DataManager::Instance->CurrentBotNameIndex = cursor + 1;
    // Handing out the last identity makes the order unusable, so the next one is prepared at once.
    if (!IsOrderUsable()) GenerateRandomBotNameArray();
    return identity;
}

std::optional<FakeBotData> FakeBotManager::GetFakeBotData(int index) const {
    return index > 0 && index < IdentityCount() ? std::optional(Identity(index)) : std::nullopt;
}

FakeBotData FakeBotManager::GetGuestFakeBotData() {
    return {FakeBotData::kGuest, fmt::format("GUEST_{}", kGuestNumber.Draw()),
            AssetManager::Instance->spriteDefaultAvtaar};
}

int FakeBotManager::IdentityCount() const {
    // The shorter list sets the limit, so that every index has both a name and a picture.
    return static_cast<int>(std::min(fakeNames.size(), AssetManager::Instance->spriteAvtars.size()));
}

FakeBotData FakeBotManager::Identity(int index) const {
    return {index, fakeNames[index], AssetManager::Instance->spriteAvtars[index]};
}

}  // namespace game::ai
