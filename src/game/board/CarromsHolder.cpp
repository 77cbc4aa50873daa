/*
 * Puts a board and its picture into the scene and lets other code reach the board by its type. The
 * constructor records the board in `carromDatas`; `Awake` then publishes the holder, picks the
 * picture and switches the board on, so the list must be filled by then. Between `OnEnable` and
 * `OnDisable`, events swap the picture and fade it to a darker colour and back.
 */
#include "game/board/CarromsHolder.h"

#include "engine/render/Renderer.h"
#include "game/board/BoardSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/match/CameraManager.h"

namespace game::board {

CarromsHolder::CarromsHolder(GameObject& object, CarromType type, const HoleFactory& addHole) : Component(object) {
    const BoardSettings& settings = BoardSettings::Get();
    const bool hasHoles = type != CarromType::DEFAULT_SQUARE_WITHOUT_HOLES;
    // The picture sits on the holder's own object, so switching a board off leaves it in place.
    spriteCarrom = object.Add<SpriteRenderer>(hasHoles ? "board/tier-0" : "board/plain", Vec2(settings.frameWidth),
                                              SortingOrder::kBoard, settings.startColor);
    GameObject& board = object.CreateChild("Carrom");
    board.Add<Carrom>(hasHoles ? addHole : HoleFactory());
    carromDatas.push_back({type, board, settings.worldWidth});
}

void CarromsHolder::Awake() {
    Instance = this;
    SetCarromSprite();
    EnableCarrom(carromDatas.front().carromType);
}

void CarromsHolder::OnEnable() {
    core::EventManager::onGameplaySpriteUpdate.Add(this, &CarromsHolder::SetCarromSprite);
    AimAssistManager::onAimAssistEnable.Add(this, &CarromsHolder::ColorIn);
    AimAssistManager::onAimAssistConsumed.Add(this, &CarromsHolder::ColorOut);
}

void CarromsHolder::OnDisable() {
    core::EventManager::onGameplaySpriteUpdate.RemoveAll(this);
    AimAssistManager::onAimAssistEnable.RemoveAll(this);
    AimAssistManager::onAimAssistConsumed.RemoveAll(this);
}

void CarromsHolder::SetCarromSprite() {
    // Every tier's picture shows pockets.
    if (GetCarromData(CarromType::DEFAULT_SQUARE_WITHOUT_HOLES)) return;
    if (const core::AssetManager* assets = core::AssetManager::Instance)
        spriteCarrom->sprite = assets->GetSpriteFromList(assets->carromSprites);
}

// An unknown type changes nothing. Other boards stay as they are; `ResetCarroms` is what switches
// boards off.
void CarromsHolder::EnableCarrom(CarromType type) {
    const CarromData* data = GetCarromData(type);
    if (!data) return;
    data->carromObject->SetActive(true);
    core::CameraManager::Instance->worldWidth = data->worldWidth;
    core::CameraManager::Instance->CameraSetup();
}

// The result points into `carromDatas`, so it must not be kept while entries are added.
const CarromData* CarromsHolder::GetCarromData(CarromType type) const {
    const auto data = std::ranges::find(carromDatas, type, &CarromData::carromType);
    return data == carromDatas.end() ? nullptr : &*data;
}

Carrom* CarromsHolder::GetCarrom(CarromType type) const {
    const CarromData* data = GetCarromData(type);
    return data ? data->carromObject->Get<Carrom>() : nullptr;
}

void CarromsHolder::ResetCarroms() {
    for (const CarromData& data : carromDatas) data.carromObject->SetActive(false);
}

void CarromsHolder::ColorIn() {
    isColoredIn = true;
    Restart(colorChangeCoroutine, ChangeColor(BoardSettings::Get().startColor, BoardSettings::Get().darkColor));
}

void CarromsHolder::ColorOut() {
    // Clearing the flag as it is read makes a second call, or one with no `ColorIn` before it, do
    // nothing.
    if (!std::exchange(isColoredIn, false)) return;
    Restart(colorChangeCoroutine, ChangeColor(BoardSettings::Get().darkColor, BoardSettings::Get().startColor));
}

Routine CarromsHolder::ChangeColor(Color from, Color to) {
    const BoardSettings& settings = BoardSettings::Get();
    // At a curve value of 0.5 the colour is halfway between the two. The lambda may refer to the
    // parameters, since they live in the coroutine's frame until the tween ends.
    co_await Tween(settings.animationTime,
                   [&](float t) { spriteCarrom->color = Lerp(from, to, settings.animationCurve.Evaluate(t)); });
}

}  // namespace game::board
