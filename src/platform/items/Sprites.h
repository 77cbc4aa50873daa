#pragma once

#include <QColor>
#include <string>
#include <string_view>

#include "platform/items/Textures.h"

namespace platform {

/// Width over height; 1 for a sprite that does not exist.
qreal SpriteAspect(std::string_view sprite);

/// The sprite at that size in pixels, multiplied by the tint's red, green and blue.
SharedTexture SpriteTexture(std::string_view sprite, QSize pixels, QColor tint = Qt::white, bool isGrey = false);

/// Decodes a picture from outside into a round sprite and names it; empty when it is no picture or absurdly large.
std::string AddPictureSprite(std::string_view bytes);

}  // namespace platform
