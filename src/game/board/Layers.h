#pragma once

#include "game/Game.h"

namespace game::board {

/// Values of `GameObject::layer`. A piece's own object and the child with its query circle share a layer.
namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kCoin = 1;
inline constexpr int kStriker = 2;
inline constexpr int kBorder = 3;
inline constexpr int kHole = 4;
/// Drawn by the animation camera alone.
inline constexpr int kDemonstration = 5;

}  // namespace Layers

inline constexpr LayerMask kMaskCoin = MaskOf(Layers::kCoin);
inline constexpr LayerMask kMaskStriker = MaskOf(Layers::kStriker);
inline constexpr LayerMask kMaskBorder = MaskOf(Layers::kBorder);
inline constexpr LayerMask kMaskHole = MaskOf(Layers::kHole);
inline constexpr LayerMask kMaskCoinBorder = kMaskCoin | kMaskBorder;
inline constexpr LayerMask kMaskDemonstration = MaskOf(Layers::kDemonstration);

/// Sprite sorting orders, from the table up. The gaps leave room for the parts of one thing.
namespace SortingOrder {

inline constexpr int kBoardShadow = 0;
inline constexpr int kBoard = 10;
/// Painted on the surface: pocket markers, targets.
inline constexpr int kMarking = 20;
inline constexpr int kPowerCircle = 30;
inline constexpr int kPieceShadow = 40;
inline constexpr int kCoin = 50;
inline constexpr int kCoinHighlight = 60;
inline constexpr int kAimLine = 70;
inline constexpr int kStriker = 80;
inline constexpr int kEffect = 90;
inline constexpr int kDemonstration = 100;

}  // namespace SortingOrder

}  // namespace game::board
