#pragma once

#include <optional>

#include "game/Game.h"

namespace game::ai {

struct FakeBotData {
    static constexpr int kGuest = -1;

    /// The place in the list of names, or `kGuest`.
    int botSpriteIndex = kGuest;
    std::string botName;
    Sprite botImage;
};

struct FakeNames {
    /// Name k goes with avatar k.
    std::vector<std::string> fakeNames;
    /// The percentage of opponents who have a name; the others are guests.
    int fakeDataProbability = 0;
};
BOOST_DESCRIBE_STRUCT(FakeNames, (), (fakeNames, fakeDataProbability))

/// Hands out names and faces in a shuffled order that outlasts the run, so that none comes back soon.
class FakeBotManager final : public Component, public FakeNames {
public:
    static inline Ref<FakeBotManager> Instance;

    explicit FakeBotManager(GameObject& object);

    /// Takes up the stored order, or makes a new one.
    void Init();

    /// The next identity.
    FakeBotData GetFakeBotData();
    /// Nothing for a guest, for an index out of range, and for 0, which is what a real player's card carries.
    std::optional<FakeBotData> GetFakeBotData(int index) const;
    static FakeBotData GetGuestFakeBotData();

private:
    void Awake() override { Instance = this; }
    void Start() override { Init(); }

    int IdentityCount() const;
    FakeBotData Identity(int index) const;
    bool IsOrderUsable() const;
    void GenerateRandomBotNameArray();

    std::vector<int> botIndexes;
};

}  // namespace game::ai
