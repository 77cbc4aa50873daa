"""The pictures on the cards that start a match. x = 0 is the middle."""

from avatars import PEOPLE, portrait
from boards import TIERS, board
from palette import GOLD, INK, RED, UMBER, WHITE, ground_shadow, sparks
from pieces import PUCKS, STRIKERS, puck
from svg import at, circle, darker, line, linear, path, rect, save, star, transformed

VIEW_BOX = "-200 0 400 230"


def lying(face, x, y, scale, side):
    """A piece seen from the player's seat."""
    edge = linear(darker(side, 0.25), side, darker(side, 0.25), darker(side, 0.5), axis=(0, 0, 1, 0))
    return at(x, y, ground_shadow(5, 24, 64, 38),
              path("M-48.5 0V16A48.5 31 0 0 0 48.5 16V0Z", edge, darker(side, 0.6), 3),
              transformed("scale(1 .64)", face), scale=scale)


def white_puck(x, y, scale):
    return lying(PUCKS[1], x, y, scale, "#F6EBD2")


def black_puck(x, y, scale):
    return lying(PUCKS[0], x, y, scale, "#3C4050")


def player(index, x, y, scale, ring):
    return at(x, y, circle(0, 0, 57, ring, INK), at(-50, -50, portrait(index, PEOPLE[index])),
              circle(0, 0, 50, None, INK, 2), scale=scale)


def versus(x, y, scale):
    letters = "M-28-15L-18 16-6-15M26-12Q10-21 6-9Q5-2 16 0Q28 4 24 12Q18 20 3 13"
    return at(x, y, path(star(12, 48, 39), GOLD, UMBER), line(letters, UMBER, 16), line(letters, WHITE, 8), scale=scale)


def carrom():
    def tilted(drop, drawing):
        return at(0, drop, transformed("scale(1 .64) rotate(42) scale(.432)", drawing))

    slab = rect(-435, -435, 870, 870, 52, "#4A2010")
    thickness = tilted(24, rect(-435, -435, 870, 870, 52, "#24100A")) + "".join(tilted(drop, slab) for drop in (19, 14,
            9, 4))
    rim = ("#FF6E63", "#D92A3C", "#8F1228")
    queen = lying(puck(*rim, path(star(8, 22, 11), GOLD)), 10, -4, 0.4, rim[1])
    behind = black_puck(14, -72, 0.38) + black_puck(-4, -28, 0.4) + white_puck(34, -26, 0.4) + white_puck(-30, -6, 0.4)
    ahead = white_puck(-94, -4, 0.4) + black_puck(50, 0, 0.4) + black_puck(-16, 18, 0.4) + white_puck(24, 22,
            0.4) + white_puck(112, 14, 0.4)
    return (ground_shadow(0, 62, 256, 130) + thickness + tilted(0, board(TIERS[0])) + behind + queen + ahead
            + lying(STRIKERS[0], -66, 44, 0.66, "#CFE6EC") + sparks((-34, 24, 1.2)))


def duo():
    blue = linear("#9FDCFF", "#2560CF")
    return (player(3, -126, 74, 0.82, blue) + player(0, -80, 128, 0.95, blue) + player(2, 126, 74, 0.82, RED)
            + player(9, 80, 128, 0.95, RED)
            + white_puck(-142, 178, 0.62) + black_puck(142, 178, 0.62) + versus(0, 112, 0.85)
            + sparks((-30, 42, 1.2), (34, 54, 0.8)))


def local():
    pucks = "".join(at(x, y, PUCKS[kind], scale=0.1) for x, y,
                    kind in ((-9, -5, 0), (9, -5, 0), (0, 10, 0), (0, -10, 1), (-9, 5, 1), (9, 5, 1)))
    phone = at(0, 112, rect(-58, -96, 116, 192, 18, linear("#56647C", "#1A2230"), INK, 5),
               rect(-51, -84, 102, 168, 9, linear("#14808A", "#0B4052")),
               at(0, 0, board(TIERS[0]), scale=0.113), pucks, at(10, 30, STRIKERS[0], scale=0.14),
               line("M-30-66H30M-30 66H30", "#041C27", 9), at(10, 66, STRIKERS[0], scale=0.18),
               at(-12, -66, STRIKERS[5], scale=0.18), turn=8)
    return (ground_shadow(0, 210, 100, 16) + phone + player(12, -122, 136, 0.92, GOLD) + player(5, 122, 92, 0.92, GOLD)
            + sparks((-96, 48, 1.3), (104, 178, 1)))


def draw():
    save("modes/carrom", "-260 -180 520 380", carrom())
    for name, picture in (("duo", duo), ("local", local)):
        save(f"modes/{name}", VIEW_BOX, picture())
