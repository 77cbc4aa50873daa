"""Particles and markers in pure white, for the game to tint."""

from palette import SPARK, WHITE
from svg import around, at, circle, line, linear, path, radial, rect, save, star

EFFECTS = {
    "disc": circle(0, 0, 49.5, WHITE),
    "ring": circle(0, 0, 48, None, WHITE, 3),
    "ring-thick": circle(0, 0, 44, None, WHITE, 11),
    "ring-dashed": around(16, line("M-5.4-47.2A47.5 47.5 0 0 1 5.4-47.2", WHITE, 4)),
    "dot": circle(0, 0, 50, radial((0, WHITE, 1), (0.85, WHITE, 1), (1, WHITE, 0))),
    "sparkle": at(0, 0, path(SPARK, WHITE), scale=4.1),
    "star": at(0, 4, path(star(5, 47, 23), WHITE, WHITE, 6)),
    "soft": circle(0, 0, 50, radial((0, WHITE, 1), (0.25, WHITE, 0.75), (0.5, WHITE, 0.35), (0.75, WHITE, 0.09),
                                    (1, WHITE, 0))),
    "streak": path("M-50 0L42-7A7 7 0 0 1 42 7Z", linear((0, WHITE, 0), (1, WHITE, 1), axis=(0, 0, 1, 0))),
    "confetti": path("M-26-44Q0-34 24-44Q14 0 26 44Q0 34-24 44Q-14 0-26-44Z", WHITE),
    "arrow-head": path("M0-45L42 44 0 24-42 44Z", WHITE, WHITE, 6),
    "shine": rect(-50, -50, 100, 100, 0, linear((0.34, WHITE, 0), (0.5, WHITE, 1), (0.66, WHITE, 0),
            axis=(0, 0.25, 1, 0.75))),
    "square": rect(-50, -50, 100, 100, 0, WHITE),
}


def draw():
    for name, drawing in EFFECTS.items():
        save(f"effects/{name}", "-50 -50 100 100", drawing)
