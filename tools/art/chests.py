"""Chests (shut, in two halves and open) and their keys."""

from typing import NamedTuple

from palette import BLACK, COPPER, GOLD, SILVER, UMBER, VIOLET, WHITE, glow, ground_shadow, sparks
from svg import at, circle, darker, line, linear, mirrored, path, rect, save, star
from treasure import CHIP, GEM, heap

VIEW_BOX = "-120 -10 240 220"
OPEN_VIEW_BOX = "-140 -40 280 250"
PLATINUM = linear(WHITE, "#CFF4FF", "#7FA6DB")


class Chest(NamedTuple):
    metal: str
    wood: tuple
    jewel: str = ""
    crest: str = ""
    carving: str = ""


def jewel(colour):
    return (path("M0 97L15 116 0 139-15 116Z", colour, UMBER, 3) + path("M0 100V116H-12Z", WHITE, opacity=0.7)
            + path("M0 136V116H12Z", BLACK, opacity=0.22))


def crown(colour):
    return path("M-34 36L-44 6-20 18 0-4 20 18 44 6 34 36Z", GOLD, UMBER) + circle(0, 19, 6, colour, UMBER, 2)


def wings(metal):
    return mirrored(path("M8 36Q14 12 44 8Q64 6 78-4Q76 12 62 17L66 20Q58 32 44 36Z", metal, UMBER, 3.5),
                    line("M26 27Q42 18 60 17", UMBER, 2, 0.5))


def stars(metal, *places):
    return "".join(at(x, 65, path(star(5, size, size * 0.48), metal, UMBER, 2)) for x, size in places)


CHESTS = {
    "bronze": Chest(COPPER, ("#94582E", "#55290F")),
    "silver": Chest(SILVER, ("#4C82BE", "#22406F"), "#5CCBFF"),
    "gold": Chest(GOLD, ("#DB3F48", "#7F142A"), "#35E0C4",
                  path("M-30 34Q-24 20-10 22L0 10 10 22Q24 20 30 34Z", GOLD, UMBER)),
    "epic": Chest(GOLD, ("#B062FA", "#47198F"), "#FF7BE5", crown("#FF7BE5")),
    "pro": Chest(SILVER, ("#35BE78", "#0F5A3A"), "#FFD35C", carving=stars(SILVER, (0, 13))),
    "master": Chest(GOLD, ("#22B8C8", "#0A4A70"), "#FF5A5A", wings(GOLD) + circle(0, 24, 12, "#FF5A5A", UMBER, 3.5),
                    stars(GOLD, (-18, 12), (18, 12))),
    "supreme": Chest(PLATINUM, ("#463A86", "#120C30"), "#FF4FC0", at(0, -3, wings(PLATINUM), scale=1.2)
                     + crown("#FF4FC0"),
                     stars(GOLD, (-30, 10), (0, 13), (30, 10))),
}


def rivets(*places):
    return mirrored(*(circle(x, y, 3.4, "#FFF8E0", UMBER, 1.2) for x, y in places))


def clasp(chest):
    keyhole = circle(0, 112, 7.5, UMBER) + path("M-3 114H3L6 133H-6Z", UMBER)
    plate = path("M0 80Q12 92 26 92V124Q24 144 0 154Q-24 144-26 124V92Q-12 92 0 80Z", chest.metal, UMBER)
    return plate + (jewel(chest.jewel) if chest.jewel else keyhole)


def base(chest):
    return (path("M-92 108H92L84 182H-84Z", linear(*chest.wood), UMBER, 5)
            + line("M-88 138H88M-86 158H86", BLACK, 2, 0.28)
            + rect(-89, 116, 178, 12, 0, BLACK, opacity=0.28) + rect(-90, 172, 180, 16, 6, chest.metal, UMBER)
            + mirrored(path("M56 108H84L79 174H54Z", chest.metal, UMBER, 3.5),
                       path("M50 168H92L95 194H56Z", chest.metal, UMBER))
            + rect(-100, 102, 200, 17, 7, chest.metal, UMBER) + rivets((69, 134), (68, 154), (73, 181)))


def lid(chest):
    return (chest.crest + path("M-96 100C-98 52-84 32-58 32H58C84 32 98 52 96 100Z", linear(*chest.wood), UMBER, 5)
            + line("M-88 56H88M-94 76H94", BLACK, 2, 0.25) + rect(-48, 39, 96, 10, 5, WHITE, opacity=0.3)
            + chest.carving
            + mirrored(path("M46 28H68Q88 44 86 96H57Q58 48 46 28Z", chest.metal, UMBER, 3.5))
            + rect(-100, 88, 200, 16, 7, chest.metal, UMBER) + rivets((66, 50), (71, 73)) + clasp(chest)
            + (sparks((-96, 34, 1.1), (104, 66, 0.8)) if chest.crest else ""))


def opened(chest, contents):
    light, dark = chest.wood
    return (ground_shadow(0, 190, 128, 19) + path("M-84 104L-100 14Q-98-14-62-16H62Q98-14 100 14L84 104Z", chest.metal,
            UMBER)
            + path("M-72 102L-85 18Q-84 0-58-2H58Q84 0 85 18L72 102Z", linear(dark, light), UMBER, 3)
            + line("M-83 22H83M-79 46H79", darker(dark, 0.4), 2, 0.5) + glow(0, 76, 92, 66) + at(0, 98, contents)
            + base(chest)
            + at(0, 20, clasp(chest)) + sparks((44, 32, 1.4), (-62, 40, 0.9), (116, 60, 1), (-120, 84, 0.8)))


def key(metal, stone=None):
    bow = path("M4 50a22 22 0 1 0 44 0a22 22 0 1 0-44 0ZM18 50a8 8 0 1 1 16 0a8 8 0 1 1-16 0Z", metal, UMBER, 5)
    setting = at(26, 50, path(star(8, 26, 20), metal, UMBER, 4.5), circle(0, 0, 11, stone, UMBER, 3),
                 circle(-3, -4, 3, WHITE, opacity=0.8))
    return at(50, 50, at(-50, -50, path("M40 43H95V57H92V71H82V63H76V71H66V57H40Z", metal, UMBER, 5),
                         setting if stone else bow), turn=-40)


def draw():
    for name, chest in CHESTS.items():
        bottom = ground_shadow(0, 190, 118, 19) + base(chest)
        save(f"chests/{name}", VIEW_BOX, bottom, lid(chest))
        save(f"chests/{name}-top", VIEW_BOX, lid(chest))
        save(f"chests/{name}-bottom", VIEW_BOX, bottom)
        save(f"chests/{name}-open", OPEN_VIEW_BOX,
             opened(chest, at(-30, -40, GEM, scale=0.7, turn=-16) + heap(CHIP, 82, 4)))
    keys = {"bronze": key(COPPER), "silver": key(SILVER), "gold": key(GOLD), "epic": key(VIOLET, GOLD)}
    for name, drawing in keys.items():
        save(f"keys/{name}", "0 0 100 100", drawing)
