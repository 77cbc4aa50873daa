/*
 * Draws a rosette pixel by pixel and encodes it as a PNG in memory. The design number picks the
 * ground, the petal colour and the petal count; each pixel's angle and distance from the centre
 * then decide which of the layers, painted from the outside in, it shows.
 */
#include "server/social/Rosette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <png.h>

namespace server {
namespace {

using Colour = glm::vec3;

constexpr std::array<Colour, 8> kGrounds{{{176, 36, 62},
                                          {204, 88, 24},
                                          {22, 128, 84},
                                          {14, 124, 140},
                                          {32, 92, 188},
                                          {92, 56, 180},
                                          {164, 44, 140},
                                          {60, 68, 96}}};
constexpr std::array<Colour, 4> kPetals{{{255, 200, 64}, {255, 150, 170}, {130, 228, 214}, {255, 160, 84}}};
constexpr std::array<int, 6> kPetalCounts{5, 6, 7, 8, 10, 12};
constexpr Colour kCream{255, 244, 220};
// 8 * 4 * 6 = 192; a longer or shorter table needs the constant changed with it.
static_assert(kGrounds.size() * kPetals.size() * kPetalCounts.size() == kRosetteDesigns);

/// Lengths are fractions of half the picture's width.
Colour ColourAt(int design, float x, float y, float pixel) {
    // The design is read as three digits: 100 gives ground 100 % 8 = 4, petal colour 12 % 4 = 0
    // and count index 12 / 4 = 3, so 8 petals. The last index is not wrapped, so the design must
    // lie from 0 to 191.
    const Colour ground = kGrounds[design % kGrounds.size()];
    const Colour petal = kPetals[design / kGrounds.size() % kPetals.size()];
    const auto petalCount = static_cast<float>(kPetalCounts[design / kGrounds.size() / kPetals.size()]);
    const float radius = std::hypot(x, y);
    // The angle runs from the top of the picture, as y grows downwards. Halving works because the
    // absolute cosine peaks twice a turn, so 5 petals give 5 peaks, the first at the top; the sine
    // peaks midway between them.
    const float phase = std::atan2(x, -y) * petalCount / 2;
    const float lobe = std::abs(std::cos(phase));
    const float lobeBetween = std::abs(std::sin(phase));

    Colour colour = ground * (1.15F - 0.45F * radius);
    // Blends over one pixel either side of the edge, half and half on the edge itself, which
    // smooths the outline.
    const auto paintWithin = [&](float edge, Colour paint) {
        colour = glm::mix(colour, paint, std::clamp((edge - radius) / (2 * pixel) + 0.5F, 0.0F, 1.0F));
    };
    // Order matters, as each layer covers the middle of the one before. The dark layer reaches
    // 0.04 beyond the petals and so remains as their rim.
    paintWithin(0.60F + 0.27F * lobeBetween, glm::mix(ground, kCream, 0.3F));
    paintWithin(0.49F + 0.32F * lobe, ground * 0.45F);
    paintWithin(0.45F + 0.32F * lobe, petal * (0.72F + 0.36F * radius));
    paintWithin(0.33F + 0.20F * lobeBetween, ground * 0.6F);
    paintWithin(0.30F + 0.20F * lobeBetween, kCream);
    paintWithin(0.23F, ground);
    paintWithin(0.11F, petal);
    return glm::min(colour, 255.0F);
}

}  // namespace

std::string DrawRosette(int design, int size) {
    // The picture spans -1 to 1: at size 4 a pixel is 0.5 wide and the centres lie at -0.75,
    // -0.25, 0.25 and 0.75.
    const float pixel = 2.0F / static_cast<float>(size);
    const auto centreOf = [pixel](int index) { return (static_cast<float>(index) + 0.5F) * pixel - 1; };
    std::vector<png_byte> samples;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const Colour colour = ColourAt(design, centreOf(column), centreOf(row), pixel);
            for (int channel = 0; channel < 3; ++channel) samples.push_back(static_cast<png_byte>(colour[channel]));
        }
    }

    const auto side = static_cast<png_uint_32>(size);
    png_image image{.version = PNG_IMAGE_VERSION, .width = side, .height = side, .format = PNG_FORMAT_RGB};
    // An upper bound for the encoded size, so one write is enough; the write then sets the length
    // to what it used, and a failed one yields an empty string.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(length, '\0');
    const bool isWritten = png_image_write_to_memory(&image, png.data(), &length, 0, samples.data(), 0, nullptr) != 0;
    return png.substr(0, isWritten ? length : 0);
}

}  // namespace server
