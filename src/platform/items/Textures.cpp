/*
 * Keeps painted pictures under string keys, and shows them through scene graph nodes. A picture is
 * painted on its first request and uploaded when a node first shows it. Cache and nodes share
 * ownership, so the reference count tells whether a picture is in use, and trimming drops idle
 * ones alone.
 */
#include "platform/items/Textures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

// Idle pictures may fill this many canvases, which is enough to hold the menu through a match.
constexpr qreal kIdleCanvases = 14;
constexpr qreal kCanvasBytes = 1080 * 1920 * 4;

struct Entry {
    SharedTexture texture;
    std::uint64_t lastUse = 0;
};

qreal rasterScale = 1;
std::unordered_map<std::string, Entry> cache;
std::uint64_t useCount = 0;
qreal bytesSinceTrim = 0;

// About 116 MB at scale 1 and four times that at scale 2, since pictures grow in both directions.
qreal Budget() {
    return kIdleCanvases * kCanvasBytes * rasterScale * rasterScale;
}

void Trim() {
    std::vector<decltype(cache)::iterator> idle;
    for (auto entry = cache.begin(); entry != cache.end(); ++entry) {
        if (entry->second.texture.use_count() == 1) idle.push_back(entry);
    }
    // Newest first: once the running sum passes the budget, that picture and all older idle ones
    // go. Erasing from an unordered_map leaves the other iterators valid.
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });
    qreal kept = 0;
    for (const auto entry : idle) {
        kept += qreal(entry->second.texture->Image().sizeInBytes());
        if (kept > Budget()) cache.erase(entry);
    }
    bytesSinceTrim = 0;
}

}  // namespace

qreal RasterScale() {
    return rasterScale;
}

void SetRasterScale(qreal scale) {
    rasterScale = scale;
}

// The first call binds the texture to its window; later calls return the same one whatever window
// they pass.
QSGTexture* Texture::On(QQuickWindow& window) {
    if (!uploaded) uploaded.reset(window.createTextureFromImage(image));
    return uploaded.get();
}

SharedTexture CachedTexture(const std::string& key, const std::function<QImage()>& paint) {
    if (const auto found = cache.find(key); found != cache.end()) {
        found->second.lastUse = ++useCount;
        return found->second.texture;
    }
    // paint() may itself call CachedTexture, as tinting does, so no iterator into the cache is
    // held across it. The local pointer is a second owner, which keeps Trim from dropping the new
    // picture.
    auto texture = std::make_shared<Texture>(paint());
    cache[key] = {texture, ++useCount};
    bytesSinceTrim += qreal(texture->Image().sizeInBytes());
    if (bytesSinceTrim > Budget() / 8) Trim();
    return texture;
}

void ClearTextures() {
    cache.clear();
}

QImage BlankImage(QSize pixels) {
    // At least one pixel each way, since a painter cannot open an empty image.
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TextureNode::TextureNode(QQuickWindow& window) : window(window), image(window.createImageNode()) {
    image->setFiltering(QSGTexture::Linear);
}

void TextureNode::Show(SharedTexture next, const QRectF& place) {
    if (next != texture) {
        // The node gets the new texture before the assignment below lets go of the old one, which
        // may be destroyed by that.
        image->setTexture(next->On(window));
        image->setSourceRect(next->Image().rect());
        texture = std::move(next);
    }
    if (image->rect() != place) image->setRect(place);
    // The scene graph takes no image node without a texture. From here on it owns this one.
    if (!image->parent()) appendChildNode(image);
}

}  // namespace platform
