"""The boards, drawn in millimetres about their centre."""

import random
from typing import Callable, NamedTuple

from palette import BLACK, BRASS, CRESCENT, SPARK
from svg import (around, at, circle, darker, lighter, line, linear, mirrored, mix, number, path, petal, radial, rect,
                 save, star)

# These follow the physics: the 740 mm surface is 10.1 world units.
UNIT = 740 / 10.1
POCKET_OFFSET = 4.62 * UNIT
POCKET_RADIUS = 0.43 * UNIT
BASELINE_OFFSET = 3.6 * UNIT
BASELINE_END = 2.95 * UNIT
SPOT_RADIUS = 15.9

VIEW_BOX = "-435 -435 870 870"
BRASS_TONES = ("#B97A22", "#E9B548", "#FFF0B4")


class Tier(NamedTuple):
    frame: tuple
    surface: tuple
    metal: tuple
    trim: str
    jewel: str
    ink: str
    accent: str
    motif: Callable
    inlay: Callable


def compass(points, tier):
    return around(points, path("M0-17L-12-38 0-77Z", tier.ink), path("M0-17L12-38 0-77Z", tier.accent))


def peacock_motif(tier):
    return around(16, line("M-16-84Q-20-110 0-128Q20-110 16-84", "#A8642A", 1.4, 0.55),
                  path(petal(98, 118, 7), tier.accent, opacity=0.5)) + compass(8, tier)


def sun_motif(tier):
    rays = around(12, path("M-13-85Q-17-104-4-113Q3-120 0-134Q16-118 9-105Q6-95 13-85Z", tier.accent, opacity=0.42))
    beads = around(12, path("M-7-86L0-108 7-86Z", tier.ink, opacity=0.3),
                   circle(0, -119, 3.5, tier.accent, opacity=0.6), start=15)
    return rays + beads + around(12, path(petal(42, 77, 17), "#F7B038", tier.ink, 1.2), start=15) + around(
        12, path(petal(17, 60, 15), tier.accent, tier.ink, 1.2))


def lotus_motif(tier):
    outer = "M-27-81Q-34-112 0-136Q34-112 27-81Q0-90-27-81Z"
    halo = around(10, line("M-16-106Q-12-120 0-127Q12-120 16-106", tier.accent, 1.4, 0.6), start=18)
    halo += around(10, path(outer, tier.accent, opacity=0.2), line(outer, tier.accent, 1.4, 0.65),
                   path(petal(94, 120, 9), tier.accent, opacity=0.45))
    return halo + around(8, path(petal(17, 77, 32), "#F5A9C0", tier.ink, 1.2), start=22.5) + around(
        8, path(petal(14, 66, 24), tier.accent, tier.ink, 1.2))


def wave_motif(tier):
    waves = around(14, path("M-20-84Q-18-116 8-116Q20-114 20-103Q10-110 5-102Q2-90 20-84Q0-88-20-84Z", tier.accent,
                            opacity=0.42),
                   circle(-16, -117, 2.6, tier.accent, opacity=0.55))
    ticks = around(32, line("M0-71V-78", tier.ink, 1.2))
    return waves + circle(0, 0, 128, None, tier.accent, 1.4, 0.5) + ticks + at(
        0, 0, compass(4, tier), scale=0.75, turn=45) + compass(4, tier)


def fort_motif(tier):
    walls = around(4, line("M-96-96H96M-135.8 0L0-135.8", tier.accent, 2, 0.65))
    studs = around(8, path("M0-123L11-108 0-93-11-108Z", tier.accent, opacity=0.5))
    return walls + studs + path(star(8, 77, 56), "#D9B04A", tier.ink, 1.4) + path(
        star(8, 66, 36), tier.accent, tier.ink, 1.4) + around(8, line("M0-17V-66", "#F6E7B4", 1.4))


def night_motif(tier):
    sky = around(8, at(0, -110, path(CRESCENT, tier.accent, opacity=0.55), scale=0.62, turn=-45))
    sky += around(8, at(0, -110, path(SPARK, "#C08A1E")), start=22.5)
    beads = around(48, circle(0, -132, 1.6, tier.accent, opacity=0.6))
    return sky + beads + path(star(16, 77, 52), tier.accent, tier.ink, 1.2) + path(star(8, 62, 26), "#F0C24E", tier.ink,
            1.4)


def along_rail(step, drawing):
    """Repeats an inlay on both sides of a rail's middle ornament."""
    return mirrored(*(at(x, 406, drawing) for x in range(62, 292, step)))


def line_inlay(trim):
    return line("M-290 406H-44M44 406H290", trim, 1.6, 0.8)


def zigzag_inlay(trim):
    return along_rail(28, path("M-11 7L0-8 11 7Z", trim, opacity=0.8) + circle(14, -5, 2.2, trim))


def vine_inlay(trim):
    return along_rail(44, line("M-18 0Q-7-8 4 0T26 0", trim, 1.6)
                      + path("M-8-4Q-4-15 6-12Q3-3-8-4ZM14 4Q18 15 28 12Q25 3 14 4Z", trim))


def rope_inlay(trim):
    return along_rail(14, path("M-9 6Q-7-6 9-6Q7 6-9 6Z", trim, opacity=0.85))


def battlement_inlay(trim):
    return along_rail(32, line("M-14 7H-6V-7H10V7H18", trim, 2.2))


def star_inlay(trim):
    return line("M-290 391H290M-290 421H290", trim, 1.4, 0.8) + along_rail(
        36, at(0, 0, path(SPARK, trim), scale=0.8) + circle(18, 0, 2, trim))


TIERS = (
    Tier(("#96502A", "#6E331A", "#542412"), ("#FCE7B8", "#F3D094", "#DDA965"), BRASS_TONES,
         BRASS, "#0F7F86", "#3A1E10", "#C62F35", peacock_motif, line_inlay),
    Tier(("#DB8230", "#B45718", "#85380E"), ("#FFEFC4", "#F9D992", "#EBB35C"), BRASS_TONES,
         "#FFE29A", "#C62F35", "#4A1F08", "#DD5A12", sun_motif, zigzag_inlay),
    Tier(("#B0466A", "#832847", "#5E1732"), ("#FFEBD8", "#F7D3BA", "#E5AE96"), ("#B8705A", "#EDB196", "#FFEBDD"),
         "#F8C6B0", "#E8508F", "#4E162C", "#D23C74", lotus_motif, vine_inlay),
    Tier(("#3A72AC", "#234C80", "#16325C"), ("#F5ECD4", "#E3D5B4", "#C2B08C"), ("#7389A3", "#C2D2E0", "#FFFFFF"),
         "#D5E6F2", "#2E8BE6", "#14294A", "#2470C2", wave_motif, rope_inlay),
    Tier(("#2A8558", "#175C3C", "#0D3F29"), ("#F7EDC0", "#E7D79A", "#C8B46C"), ("#96701E", "#D4AA48", "#F8EAAE"),
         "#E2C468", "#1FD088", "#1B3018", "#178550", fort_motif, battlement_inlay),
    Tier(("#50308F", "#321A68", "#1E0E46"), ("#F8EBDC", "#E6D2C8", "#BFA4B4"), ("#CF860F", "#FFC93F", "#FFF8D0"),
         "#FFD35C", "#A560F0", "#261048", "#6B34BE", night_motif, star_inlay),
)


def frame(tier):
    chance = random.Random(7)
    grain = (line(f"M-372 {y}q190 {chance.randint(-6, 6)} 380 0t364 {chance.randint(-2, 2)}",
                  darker(tier.frame[2], 0.55),
                  chance.choice((0.8, 1.4, 2.6)), 0.2) for y in range(384, 430, 5))
    ornament = path("M-13 406L0 396 13 406 0 416ZM-36 406Q-26 398-17 406Q-26 414-36 406ZM36 406Q26 398 17 406Q26 414 36 406Z", tier.trim)
    edge = linear((0, lighter(tier.frame[0], 0.5), 0.9), (0.4, tier.frame[0], 0.6),
                  (1, darker(tier.frame[2], 0.55), 0.9), axis=(0, 0, 0.3, 1))
    return (rect(-435, -435, 870, 870, 52, linear(*tier.frame, axis=(0, 0, 0.5, 1)))
            + around(4, *grain, tier.inlay(tier.trim), ornament) + rect(-431, -431, 862, 862, 49, None, edge, 5))


def surface(tier):
    chance = random.Random(11)
    grain, x = "", -352
    while x < 352:
        sway = chance.randint(-8, 8)
        grain += line(f"M{x}-370c{sway} 130 {-sway} 240 0 380s{sway} 230 0 360", darker(tier.surface[2], 0.35),
                      chance.choice((0.7, 1, 1.4, 2, 4)), chance.uniform(0.05, 0.11))
        x += chance.randint(7, 22)
    lip = rect(-366, 348, 732, 22, 0, linear((0, tier.ink, 0), (1, tier.ink, 0.24)))
    bevel = linear(darker(tier.frame[2], 0.5), darker(tier.frame[2], 0.12), mix(tier.frame[1], tier.frame[0], 0.35))
    return (rect(-371, -371, 742, 742, 30, radial(*tier.surface, centre=(0.48, 0.44), reach=0.75)) + grain
            + around(4, lip) + at(0, 0, lip, turn=180) + rect(-375, -375, 750, 750, 35, None, bevel, 10)
            + rect(-381, -381, 762, 762, 40, None, lighter(tier.frame[0], 0.45), 1.4, 0.55))


def corners(tier):
    dark, middle, bright = tier.metal
    engraving = darker(dark, 0.35)
    plate = ("M434 326V383A51 51 0 0 1 383 434H326Q322 416 304 406Q322 398 326 381H341A40 40 0 0 0 381 341V326"
             "Q398 322 406 304Q416 322 434 326Z")
    return around(4, path(plate, linear(dark, middle, bright, middle, dark, axis=(0, 1, 1, 0)), darker(dark, 0.62), 2),
                  line("M424 350V382A42 42 0 0 1 382 424H350", engraving, 1.6, 0.7),
                  path("M385 385Q410 384 408 408Q384 410 385 385Z", tier.jewel, engraving, 2),
                  circle(406, 338, 5, bright, engraving, 2), circle(338, 406, 5, bright, engraving, 2))


def baselines(tier):
    def rule(offset, weight):
        return line(f"M{number(-BASELINE_END)} {number(BASELINE_OFFSET + offset)}H{number(BASELINE_END)}", tier.ink,
                    weight)

    spot = at(BASELINE_END, BASELINE_OFFSET, circle(0, 0, SPOT_RADIUS, tier.surface[1], tier.ink, 2.2),
              circle(0, 0, 12, tier.accent))
    return around(4, rule(SPOT_RADIUS - 1.4, 5), rule(-SPOT_RADIUS, 2), mirrored(spot))


def arrows(tier):
    return around(4, line("M0 398V150M-22.5 204.2A31.75 31.75 0 1 1 22.5 204.2", tier.ink, 1.8),
                  path("M0 412L-6.5 392 0 397 6.5 392Z", tier.ink), mirrored(path("M17 209L23 197 29 204Z", tier.ink)),
                  path("M0 172Q8 182 0 192Q-8 182 0 172Z", tier.accent), start=45)


def pockets(tier):
    hole = radial((0, BLACK, 1), (0.7, "#120906", 1), (1, "#3A2114", 1))
    return around(4, at(POCKET_OFFSET, POCKET_OFFSET, circle(0, 0, POCKET_RADIUS + 5, tier.ink, opacity=0.2),
                        circle(0, 0, POCKET_RADIUS + 1.2, mix(tier.metal[0], tier.metal[1], 0.4)),
                        circle(0, 0, POCKET_RADIUS, hole),
                        line("M-21-11L11 21M-11-21L21 11M-21 11L11-21M-11 21L21-11", "#8A6A4A", 1, 0.3)))


def centre(tier):
    return (circle(0, 0, 85, "#FFF6E0", opacity=0.4) + tier.motif(tier) + circle(0, 0, 85, None, tier.ink, 2.6)
            + circle(0, 0, 79, None, tier.accent, 1.4) + circle(0, 0, SPOT_RADIUS, tier.accent, tier.ink, 1.6))


def board(tier):
    return frame(tier) + surface(tier) + corners(tier) + baselines(tier) + arrows(tier) + pockets(tier) + centre(tier)


# Cut around the shadow's reach (467 at the sides, 451 above and 499 below); the game places them to match.
SHADOW_STRIPS = {"top": "-470 -455 940 40", "bottom": "-470 415 940 85",
                 "left": "-470 -415 55 830", "right": "415 -415 55 830"}


def drop_shadow():
    """Stacked rectangles stand in for a blur; the solid one is the board's own thickness."""
    layers = (rect(-410 - grow, -394 - grow, 820 + 2 * grow, 836 + 2 * grow, 40 + grow, "#000A10", opacity=0.06)
              for grow in range(0, 58, 3))
    return "".join(layers) + rect(-435, -422, 870, 870, 52, "#1E0F0A")


def draw():
    for index, tier in enumerate(TIERS):
        save(f"board/tier-{index}", VIEW_BOX, board(tier))
    plain = TIERS[0]
    save("board/plain", VIEW_BOX, frame(plain), surface(plain), corners(plain), baselines(plain))
    # Only the rim of the shadow shows: the board hides everything within 415 of its centre, and drawing that
    # under it would still cost a blend of every hidden pixel as the board turns.
    for name, box in SHADOW_STRIPS.items():
        save(f"board/shadow-{name}", box, drop_shadow())
