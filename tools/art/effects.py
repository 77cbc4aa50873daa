"""Particles and markers in pure white, for the game to tint."""

from palette import SPARK, WHITE
from svg import at, circle, path, radial, rect, save, star

EFFECTS = {
    "disc": circle(0, 0, 49.5, WHITE),
    "ring": circle(0, 0, 48, None, WHITE, 3),
    "ring-thick": circle(0, 0, 44, None, WHITE, 11),
    "sparkle": at(0, 0, path(SPARK, WHITE), scale=4.1),
    "star": at(0, 4, path(star(5, 47, 23), WHITE, WHITE, 6)),
    "soft": circle(0, 0, 50, radial((0, WHITE, 1), (0.25, WHITE, 0.75), (0.5, WHITE, 0.35), (0.75, WHITE, 0.09),
                                    (1, WHITE, 0))),
    "confetti": path("M-26-44Q0-34 24-44Q14 0 26 44Q0 34-24 44Q-14 0-26-44Z", WHITE),
    "arrow-head": path("M0-45L42 44 0 24-42 44Z", WHITE, WHITE, 6),
    "square": rect(-50, -50, 100, 100, 0, WHITE),
}


def draw():
    for name, drawing in EFFECTS.items():
        save(f"effects/{name}", "-50 -50 100 100", drawing)
