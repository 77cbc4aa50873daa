/*
 * Rasterises sprites, which are either SVG drawings from the assets or pictures added while the
 * program runs. SpriteTexture goes through the texture cache, and a tinted or grey sprite is
 * computed from the cached plain one of the same size. AddPictureSprite files a decoded picture
 * under a generated name, which the other functions then accept like the name of a drawing.
 */
#include "platform/items/Sprites.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/Log.h"

namespace platform {
namespace {

constexpr int kPictureSide = 256;
constexpr int kLargestPictureSide = 4096;

std::map<std::string, QImage, std::less<>> pictures;

QSvgRenderer& Drawing(std::string_view sprite) {
    static std::map<std::string, QSvgRenderer, std::less<>> drawings;
    if (const auto found = drawings.find(sprite); found != drawings.end()) return found->second;
    // The entry is made before loading, so a missing sprite is logged once and later calls find
    // its empty renderer. References into a std::map stay valid when others are added.
    QSvgRenderer& drawing = drawings[std::string(sprite)];
    const auto source = base::ReadFile(base::AssetPath(fmt::format("art/{}.svg", sprite)));
    if (!source || !drawing.load(QByteArray::fromStdString(*source))) {
        engine::Log::Write(engine::Log::Level::Fault, fmt::format("there is no sprite \"{}\"", sprite));
    }
    return drawing;
}

QImage Rasterise(std::string_view sprite, QSize pixels) {
    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto picture = pictures.find(sprite); picture != pictures.end()) {
        painter.setPen(Qt::NoPen);
        // The brush is scaled to the whole image, so the ellipse cuts a round piece out of exactly
        // one copy of the picture.
        painter.setBrush(picture->second.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawEllipse(image.rect());
    } else {
        Drawing(sprite).render(&painter, image.rect());
    }
    painter.end();
    return image;
}

QImage Tinted(QImage image, QRgb tint, bool isGrey) {
    // bits() detaches the image from the cached raster it shares data with, which therefore keeps
    // its colours. Pixels of 32 bits leave no padding between rows, so one pointer can run through
    // them all. Red 200 under tint 127 becomes 200 * 127 / 255 = 99; a channel never grows, so it
    // stays within its premultiplied alpha.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
        const QRgb source = isGrey ? qRgb(qGray(*pixel), qGray(*pixel), qGray(*pixel)) : *pixel;
        *pixel = qRgba(qRed(source) * qRed(tint) / 255, qGreen(source) * qGreen(tint) / 255,
                       qBlue(source) * qBlue(tint) / 255, qAlpha(*pixel));
    }
    return image;
}

}  // namespace

qreal SpriteAspect(std::string_view sprite) {
    if (sprite.empty() || pictures.contains(sprite)) return 1;
    const QRectF box = Drawing(sprite).viewBoxF();
    return box.isEmpty() ? 1 : box.width() / box.height();
}

SharedTexture SpriteTexture(std::string_view sprite, QSize pixels, QColor tint, bool isGrey) {
    // Tints fade smoothly; with 64 levels a channel, a fade reuses its pictures.
    const QRgb rgb = tint.rgb() | 0x030303;
    // A tint channel of 0xC8 becomes 0xCB, as do 0xC9 and 0xCA, and so they share a key. White
    // stays exactly white. The tint's alpha plays no part.
    const std::string key = fmt::format("{} {}x{} {:x} {}", sprite, pixels.width(), pixels.height(), rgb, isGrey);
    return CachedTexture(key, [&] {
        if (rgb == qRgb(255, 255, 255) && !isGrey) return Rasterise(sprite, pixels);
        return Tinted(SpriteTexture(sprite, pixels)->Image(), rgb, isGrey);
    });
}

std::string AddPictureSprite(std::string_view bytes) {
    // Named after a hash of its content, so a picture that arrives again is found without being
    // decoded.
    std::string name = fmt::format("picture:{:x}", std::hash<std::string_view>()(bytes));
    if (pictures.contains(name)) return name;
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Vector formats can name other files, so a stranger's picture must be a plain raster.
    if (reader.format() != "png" && reader.format() != "jpeg") return {};
    if (reader.size().width() > kLargestPictureSide || reader.size().height() > kLargestPictureSide) return {};
    // Any shape is squeezed into a square, which is why SpriteAspect answers 1 for pictures.
    reader.setScaledSize({kPictureSide, kPictureSide});
    const QImage picture = reader.read();
    if (picture.isNull()) return {};
    pictures[name] = picture;
    return name;
}

}  // namespace platform
