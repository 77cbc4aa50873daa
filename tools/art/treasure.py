"""Coins and gems, singly and heaped. Everything stands on its origin."""

import random

from palette import GOLD
from svg import at, circle, ellipse, linear, path, star, symbol

CHIP = symbol(path("M-30 0V10A30 13 0 0 0 30 10V0Z", linear("#C47A12", "#FFD45A", "#A85F0C", axis=(0, 0, 1, 0)),
                   "#6B3A06", 2),
              ellipse(0, 0, 30, 13, GOLD, "#8A4E0A", 1.5), ellipse(0, 0, 19, 7.5, "#F0A826", "#FFF0A8", 1.5))

COIN = symbol(circle(0, 2, 29, "#B56A10", "#5E3206", 3), circle(0, -1, 27.5, GOLD),
              circle(0, -1, 20, linear("#D98512", "#FFC93F"), "#FFF0A8", 1.4),
              at(0, 1, path(star(8, 15, 8.5), "#B56A10")),
              at(0, -1, path(star(8, 15, 8.5), "#FFF0A8")))

GEM = symbol(at(-30, -30, path("M27 14H73L95 40 50 92 5 40Z", "#C645E8", "#3F0F63", 7),
                path("M27 14L34 40H5Z", "#EE9BFF"),
                path("M27 14H73L66 40H34Z", "#FAD0FF"), path("M73 14L95 40H66Z", "#D566F5"),
                path("M34 40H66L50 92Z", "#DC6CFA"),
                path("M66 40H95L50 92Z", "#8B27BD"), scale=0.6))


def stack(x, y, height, scale=1):
    return at(x, y, *(at((0, 1.5, -1)[i % 3], -11 * i, CHIP) for i in range(height)), scale=scale)


def heap(piece, half_width, rows, scale=0.66):
    """A mound of CHIP or GEM, drawn from its peak down so that nearer pieces cover farther ones."""
    chance = random.Random(rows)
    rise, tilt, ground = (17, 35, "#5A1688") if piece == GEM else (11, 18, "#B56A10")
    drawing = path(f"M{-half_width} 6L0 {-rise * (rows - 1)} {half_width} 6Z", ground)
    for row in reversed(range(rows)):
        reach = half_width * (1 - row / rows) - 12
        count = max(1, round(reach / (20 * scale)) + 1)
        for i in sorted(range(count), key=lambda _: chance.random()):
            x = reach * (2 * i / (count - 1) - 1) if count > 1 else 0
            drawing += at(x, -rise * row + chance.randint(-3, 3), piece, scale=scale, turn=chance.randint(-tilt, tilt))
    return drawing
