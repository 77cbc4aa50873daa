#pragma once

#include <QImage>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <functional>
#include <memory>
#include <string>

class QQuickWindow;
class QSGImageNode;

namespace platform {

/// Window pixels per canvas point. Everything is rasterised at this scale, so that drawing it is a plain copy.
qreal RasterScale();
void SetRasterScale(qreal scale);

class Texture {
public:
    explicit Texture(QImage image) : image(std::move(image)) {}

    const QImage& Image() const { return image; }
    QSGTexture* On(QQuickWindow& window);

private:
    QImage image;
    std::unique_ptr<QSGTexture> uploaded;
};

using SharedTexture = std::shared_ptr<Texture>;

/// The picture that `key` stands for, painted only if it is not cached. Pictures that nothing shows are dropped, least
/// recently used first, once they outgrow their budget.
SharedTexture CachedTexture(const std::string& key, const std::function<QImage()>& paint);

/// Must run before the window that the textures were made for is gone.
void ClearTextures();

QImage BlankImage(QSize pixels);

/// A texture in the scene graph, kept alive for as long as it shows.
class TextureNode final : public QSGOpacityNode {
public:
    explicit TextureNode(QQuickWindow& window);

    void Show(SharedTexture next, const QRectF& place);

private:
    QQuickWindow& window;
    QSGImageNode* image;
    SharedTexture texture;
};

}  // namespace platform
