"""The pictures on shop cards, in the same box as a chest."""

from chests import CHESTS, PLATINUM, VIEW_BOX, opened
from icons import disc, outlined
from palette import (BLACK, BLUE, BRASS, COPPER, CREAM, GOLD, INK, IVORY, ORANGE, RED, SILVER, TEAL, UMBER, VIOLET,
                     WHITE, glow,
                     ground_shadow, sparks)
from pieces import STRIKERS
from svg import around, at, circle, darker, ellipse, line, linear, mirrored, path, petal, rect, save, star, transformed
from treasure import CHIP, COIN, GEM, heap, stack

FLOOR = ground_shadow(0, 188, 116, 20)


def pouch(piece, badge, light, dark):
    cloth = linear(light, dark)
    return (FLOOR + ellipse(0, 62, 52, 12, darker(dark, 0.4), UMBER) + at(0, 62, heap(piece, 44, 2))
            + path("M-36 92C-92 126-92 190-36 190H36C92 190 92 126 36 92Z", cloth, UMBER, 5)
            + path("M-34 94L-56 62Q-40 74-26 70Q0 80 26 70Q40 74 56 62L34 94Z", cloth, UMBER)
            + line("M-60 146Q-56 124-40 110", WHITE, 6, 0.3)
            + line("M-18 102L-24 114M18 102L24 114", BLACK, 3, 0.25) + rect(-41, 88, 82, 12, 6, GOLD, UMBER, 3.5)
            + at(0, 146, badge, scale=0.9)
            + sparks((-76, 66, 1.1), (72, 44, 0.8)))


def pot(piece, badge, metal):
    return (FLOOR + glow(0, 62, 92, 62) + mirrored(circle(82, 118, 16, None, UMBER, 12),
            circle(82, 118, 16, None, BRASS, 5))
            + rect(-48, 176, 96, 16, 7, GOLD, UMBER)
            + path("M-58 88C-104 120-86 182-40 182H40C86 182 104 120 58 88Z", metal, UMBER, 5)
            + at(0, 74, heap(piece, 64, 3 if piece == GEM else 5)) + rect(-72, 78, 144, 18, 9, GOLD, UMBER)
            + line("M-78 124Q0 142 78 124", "#FFE9A0", 3, 0.8) + line("M-68 142Q-64 160-52 168", WHITE, 6, 0.35)
            + at(0, 140, badge, scale=0.85)
            + sparks((-78, 44, 1.2), (70, 26, 0.9)))


def vault(piece):
    wheel = around(3, line("M0-30V30", UMBER, 11)) + around(3, line("M0-30V30", "#FFD35C", 5)) + circle(0, 0, 11, GOLD,
            UMBER, 3)
    door = circle(0, 0, 58, SILVER, UMBER) + circle(0, 0, 42, linear("#22406F", "#4C82BE"), UMBER, 3) + around(10,
            circle(0, -50, 3, UMBER)) + wheel
    return (FLOOR + rect(-96, 4, 176, 178, 22, linear("#7C98B8", "#2E4668"), UMBER, 5)
            + rect(-86, 13, 156, 8, 4, WHITE, opacity=0.35)
            + circle(-8, 94, 72, GOLD, UMBER) + circle(-8, 94, 60, "#3A1A08", UMBER, 3) + glow(-8, 94, 62, 62)
            + at(84, 94, transformed("scale(.5 1.16)", circle(10, 0, 58, "#55688A", UMBER), door))
            + at(-8, 178, heap(piece, 100, 7 if piece == GEM else 10))
            + sparks((-38, 62, 1.2), (22, 56, 0.8), (-106, 30, 0.9)))


def spilt(piece):
    return at(-90, 182, piece, scale=0.7, turn=-14) + at(88, 184, piece, scale=0.64, turn=12)


def open_chest(name, contents):
    return at(0, 26, opened(CHESTS[name], contents), scale=0.86)


COINS = (
    ground_shadow(0, 168, 96, 20) + stack(-24, 142, 4, 1.4) + at(38, 132, COIN, scale=1.25, turn=10)
    + sparks((50, 70, 1.1)),
    ground_shadow(0, 176, 116, 24) + stack(-2, 130, 7, 1.2) + stack(-60, 150, 4, 1.2) + stack(58, 150, 5, 1.2)
    + stack(0, 170, 3, 1.2)
    + sparks((54, 52, 1.2), (-66, 78, 0.9)),
    pouch(CHIP, COIN, "#E0484C", "#8F1630") + stack(76, 178, 3, 0.85),
    pot(CHIP, COIN, COPPER) + spilt(CHIP),
    open_chest("gold", heap(CHIP, 84, 6)) + spilt(CHIP),
    vault(CHIP),
)

GEMS = (
    ground_shadow(0, 172, 96, 20) + at(-48, 140, GEM, turn=-22) + at(50, 142, GEM, scale=0.9, turn=24)
    + at(0, 120, GEM, scale=1.7)
    + sparks((-18, 94, 1.2), (58, 80, 0.9)),
    FLOOR + at(0, 88, GEM, scale=1.5) + at(0, 166, heap(GEM, 88, 4, 0.9))
    + sparks((-16, 64, 1.2), (66, 84, 1), (-72, 96, 0.8)),
    pouch(GEM, GEM, "#27B4BE", "#0C5874") + at(78, 174, GEM, scale=0.8, turn=18),
    pot(GEM, GEM, SILVER) + spilt(GEM),
    open_chest("master", heap(GEM, 84, 4)) + spilt(GEM),
    vault(GEM),
)


def card(paint, *face):
    return rect(-72, -97, 144, 194, 18, GOLD, UMBER, 5) + rect(-62, -87, 124, 174, 11, paint, UMBER,
            2.5) + "".join(face)


def card_back():
    corner = at(46, 71, path(star(4, 9, 3.5), BRASS))
    return card(linear("#14808A", "#0B4052"), rect(-55, -80, 110, 160, 7, None, BRASS, 1.5, 0.7),
                mirrored(corner, at(0, -142, corner)),
                around(12, path(petal(28, 52, 14), None, BRASS, 1.6), path(petal(36, 46, 5), BRASS)),
                mirrored(line("M0 60L6 67 0 74M0-60L6-67 0-74", BRASS, 1.6)),
                circle(0, 0, 28, "#0B4052", BRASS, 2.5), path(star(8, 23, 12), GOLD), circle(0, 0, 6, TEAL, UMBER, 1.5))


def striker_card(paint, striker):
    return card(paint, glow(0, -14, 60, 60, WHITE), at(0, -14, STRIKERS[striker]),
                rect(-40, 56, 80, 14, 7, BLACK, opacity=0.35))


def gift(paint):
    return (mirrored(path("M0-44Q-18-86-44-74Q-58-52 0-44Z", GOLD, UMBER)) + rect(-56, -20, 112, 80, 8, paint, UMBER, 5)
            + rect(-53, -14, 106, 10, 0, BLACK, opacity=0.25) + rect(-64, -46, 128, 32, 8, paint, UMBER, 5)
            + rect(-13, -48, 26, 108, 3, GOLD, UMBER))


def percent():
    return line("M17-24L-17 24", CREAM, 9) + circle(-18, -15, 9, None, CREAM, 7) + circle(18, 15, 9, None, CREAM, 7)


def platinum_target():
    rings = "".join(circle(0, 0, radius, paint, INK, 2.5) for radius,
                    paint in ((66, BLUE), (48, IVORY), (31, BLUE), (14, GOLD)))
    striker = circle(0, 0, 48, PLATINUM, INK, 5) + circle(0, 0, 36,
            linear("#2E4668", "#7C98B8")) + path(star(8, 32, 16), PLATINUM)
    return (FLOOR + at(-14, 96, circle(0, 0, 82, PLATINUM, INK, 5), rings, line("M-68-30A74 74 0 0 1-12-73", WHITE, 5))
            + at(64, 150, striker, scale=0.88) + sparks((76, 30, 1.5), (100, 70, 0.8), (-98, 26, 1)))


OFFERS = {
    "starter-pack": FLOOR + at(0, 112, gift(RED), scale=1.1) + stack(-76, 176, 4, 0.95)
    + at(66, 150, STRIKERS[5], scale=0.85)
    + at(-16, 176, GEM, scale=0.85, turn=-12) + sparks((-88, 50, 1.3), (88, 44, 1)),
    "remove-ads": FLOOR + rect(-66, 52, 132, 96, 16, IVORY, INK, 5) + rect(-55, 63, 110, 74, 9, BLUE, INK, 2.5)
    + line("M-40 120L-24 80-8 120M-34 108H-14M8 80V120H18A20 20 0 0 0 18 80Z", CREAM, 9)
    + outlined(disc(0, 100, 84) + "M-59 41L59 159", "#EE4048", 12),
    "platinum-shots": platinum_target(),
    "deal": FLOOR + at(-4, 100, path("M0-92L54-48V72Q54 86 40 86H-40Q-54 86-54 72V-48Z", RED, UMBER, 5),
                       line("M-44-42V70Q-44 76-38 76H38Q44 76 44 70V-42", "#FFD0C0", 2, 0.7),
                       circle(0, -54, 10, UMBER, "#FFD35C", 5),
                       at(0, 18, percent(), scale=1.1), turn=24) + stack(68, 176, 4, 0.95)
                       + sparks((-78, 48, 1.4), (94, 84, 0.9)),
    "offer": at(0, 100, path(star(14, 104, 86), ORANGE, UMBER), circle(0, 0, 78, linear("#FFF3B0", "#FFC93F")),
                at(0, 8, gift(VIOLET), scale=0.82))
    + sparks((-98, 24, 1.2), (100, 176, 1)),
    "cards": FLOOR + at(-52, 108, striker_card(BLUE, 7), scale=0.66, turn=-18)
    + at(52, 108, striker_card(ORANGE, 5), scale=0.66, turn=18)
    + at(0, 100, striker_card(VIOLET, 9), scale=0.78) + sparks((-84, 24, 1.1), (88, 22, 0.8)),
}


def draw():
    for index, (coins, gems) in enumerate(zip(COINS, GEMS)):
        save(f"shop/coins-{index}", VIEW_BOX, coins)
        save(f"shop/gems-{index}", VIEW_BOX, gems)
    for name, drawing in OFFERS.items():
        save(f"shop/{name}", VIEW_BOX, drawing)
    save("shop/card-back", "-75 -100 150 200", card_back())
