"""Round portraits, each put together from a face, a hairstyle, clothes and a few extras."""

from typing import Callable, NamedTuple

from palette import GOLD, INK, IVORY, RED, ROBOT_VISOR, SILVER, UMBER, WHITE
from svg import around, at, circle, darker, ellipse, lighter, line, mirrored, mix, path, polar, radial, rect, save

VIEW_BOX = "0 0 100 100"
SHOULDERS = "M17 87.5Q24 75 41 73H59Q76 75 83 87.5A50 50 0 0 1 17 87.5Z"
JEWELLERY = "#FFD35C"

FAIR, PEACH, TAN, OLIVE, BROWN, DEEP = "#FAD6BA", "#F2BF94", "#E5A574", "#CF9062", "#AE7048", "#87553A"
JET, COCOA, CHESTNUT, GINGER, BLOND, GREY = "#24140F", "#43261A", "#74401F", "#C2531E", "#E6B450", "#D5D9DE"
TEAL, RUBY, NAVY, LEAF, PLUM, SAFFRON, PINK, LINEN = "#0E8791", "#B92D46", "#27468F", "#2F8F45", "#6B34BE", "#F0921E", "#E05590", "#F6EEDC"
SUNSET, SKY, MINT = ("#FFE08A", "#F08A2C"), ("#A9DCFF", "#4A78DB"), ("#C8F7D0", "#35A870")
LILAC, CORAL, AQUA = ("#E8C8FF", "#8F55DB"), ("#FFD0C8", "#EE6070"), ("#B8FFF4", "#1FA3B4")


def both(*parts):
    return mirrored(*parts, axis=50)


def sheen(outline, colour):
    return line(outline, mix(colour, "#FFD9B8", 0.3), 2)


# A hairstyle gives what lies behind the head and what lies over it.

def side_parting(colour):
    return path("M28 48Q24 16 50 16T72 48Q68 32 54 26Q44 38 32 38Z", colour) + sheen("M33 26Q38 17 48 16", colour)


def middle_parting(colour):
    return path("M28 48Q24 15 50 15T72 48Q68 33 50 25Q32 33 28 48Z", colour) + sheen("M33 28Q36 20 44 19", colour)


def long_hair(colour):
    return path("M24 46Q20 10 50 10T76 46Q82 68 72 80H28Q18 68 24 46Z", colour), side_parting(colour)


def waves(colour):
    locks = both(path("M51 11Q26 9 23 34Q15 44 20 54Q12 66 21 73Q20 82 32 82H51Z", darker(colour, 0.12)))
    return locks, middle_parting(colour)


def bob(colour):
    fringe = path("M28 50Q22 14 50 14T72 50L68 37Q50 34 32 37Z", colour) + sheen("M34 26Q40 18 50 18", colour)
    return path("M22 46Q20 11 50 11T78 46Q81 68 68 70H32Q19 68 22 46Z", darker(colour, 0.12)), fringe


def bun(colour):
    return circle(50, 14, 11, darker(colour, 0.1)) + ellipse(50, 16, 10, 4, JEWELLERY), middle_parting(colour)


def puffs(colour):
    return both(circle(27, 23, 13, colour), circle(32, 26, 7, JEWELLERY)), middle_parting(colour)


def ponytail(colour):
    tail = path("M60 18Q78 6 85 28Q88 42 83 52Q82 62 86 68Q70 64 72 40Z", darker(colour, 0.12))
    return tail + circle(68, 21, 5, "#EE4060"), side_parting(colour)


def braids(colour):
    plait = "".join(ellipse(28 + i, 56 + 7 * i, 5.6 - i * 0.3, 5, colour, darker(colour, 0.35), 0.8) for i in range(5))
    return ellipse(50, 40, 25, 27, colour), both(plait, ellipse(32.5, 89, 3.4, 2, JEWELLERY)) + middle_parting(colour)


def curls(colour, reach=24, size=10):
    cloud = at(50, 39, circle(0, 0, reach, colour),
               *(circle(*polar(reach, angle), size, colour) for angle in range(-120, 121, 24)))
    hairline = at(50, 42, *(circle(*polar(19, angle), 6, colour) for angle in range(-66, 67, 22)))
    return cloud, hairline + sheen("M34 19q3-4 7-3M55 14q4-1 7 2", colour)


def short_curls(colour):
    return "", at(50, 37, ellipse(0, -13, 18, 8, colour),
                  *(circle(*polar(18, angle), 6.2, colour) for angle in range(-88, 89, 22))) + sheen(
        "M38 20q3-3 6-2M53 17q3-1 6 2", colour)


def headscarf(colour):
    opening = "M50 26Q32 28 32 48Q34 70 50 71Q66 70 68 48Q68 28 50 26Z"
    scarf = path("M50 11Q77 11 77 46Q77 62 72 72Q78 80 68 86Q50 97 32 86Q22 80 28 72Q23 62 23 46Q23 11 50 11Z"
                 + opening, colour)
    return "", (scarf + path("M33 38Q36 26 50 25T67 38Q50 27 33 38Z", lighter(colour, 0.6))
                + line("M30 72Q48 86 70 68M36 83Q54 89 68 78", darker(colour, 0.25), 1.6)
                + line("M30 30Q35 18 46 16", lighter(colour, 0.35), 2))


def headwrap(colour):
    return "", (both(at(41, 13, ellipse(0, 0, 11, 6, darker(colour, 0.15)), turn=25))
                + path("M28 44Q20 15 50 15T72 44Q66 31 50 30T28 44Z", colour)
                + line("M30 33Q38 22 50 21Q62 22 70 33", JEWELLERY, 2)
                + circle(50, 17, 4.5, lighter(colour, 0.2)))


def quiff(colour):
    return "", path("M28 46Q22 26 32 19Q36 7 54 10Q66 8 72 14L69 18Q78 28 72 46L67 32Q50 35 36 29Z",
                    colour) + sheen("M38 20Q46 13 58 15", colour)


def crop(colour):
    return "", path("M29 46Q24 16 50 16T71 46L67 36 65 29Q50 26 35 29L33 36Z", colour) + sheen("M37 22Q44 18 52 19",
            colour)


def swept(colour):
    return "", path("M28 47Q20 20 38 15Q56 7 68 18Q78 26 72 47L66 30Q54 39 33 37Z",
                    colour) + sheen("M34 27Q48 26 60 18", colour)


def spikes(colour):
    return "", path("M28 46L24 27 29 28 28 16 36 19 40 8 47 15 55 6 59 15 69 11 68 21 76 22 72 46 67 32 59 35 55 30 46 35 43 30 34 34Z", colour)


def balding(colour):
    return "", both(path("M29 46Q25 33 33 27Q35 36 32 46Z", colour)) + line("M41 26Q46 23 52 24", WHITE, 2, 0.35)


def topknot(colour):
    return circle(50, 12, 7.5, colour), crop(colour)[1]


def turban(colour):
    folds = line("M50 31Q40 21 30 20M50 31Q60 18 66 15M43 34Q34 29 26 30M55 24Q48 14 40 12M58 34Q66 28 74 28",
                 darker(colour, 0.25), 1.5)
    return "", path("M28 50Q18 22 34 12Q50 2 66 12Q82 22 72 50Q66 37 50 30Q34 37 28 50Z", colour) + folds


def cap(colour):
    return "", (both(path("M29 34H34L31 46H29Z", COCOA)) + path("M28 35Q27 12 50 12T72 35Z", colour)
                + circle(50, 21, 3.6, LINEN)
                + path("M24 38Q28 28 50 28T76 38Q50 32 24 38Z", darker(colour, 0.3)))


def beanie(colour):
    return "", (circle(50, 10, 5, LINEN) + path("M29 32Q29 12 50 12T71 32Z", colour)
                + path("M27 30Q50 22 73 30V39Q50 31 27 39Z", darker(colour, 0.22)))


def necklace(_):
    return line("M40 74Q50 90 60 74", JEWELLERY, 2.4)


def collar(colour):
    return both(path("M41 71L50 81 43 87 36 75Z", lighter(colour, 0.75))) + circle(50, 88, 1.2, WHITE) + circle(50, 94,
            1.2, WHITE)


def sash(_):
    return path("M60 73Q70 74 76 79Q64 94 46 99.8Q38 99 33 97Q54 88 60 73Z", JEWELLERY) + line("M68 77Q60 91 42 97",
            "#C2410F", 1.4)


def hoodie(colour):
    return line("M38 73Q50 92 62 73", darker(colour, 0.28), 6) + both(line("M45 84V93", LINEN, 1.5))


def jacket(_):
    return path("M41 74Q50 86 59 74L57 99.5H43Z",
                LINEN) + both(path("M41 73L45 94 35 82 38 80 35 75Z", "#000000", opacity=0.25))


def hoops():
    return both(circle(29, 58, 4, None, JEWELLERY, 1.8))


def pearls():
    return both(circle(29, 54.5, 2, WHITE))


def bindi():
    return circle(50, 39, 1.6, "#C21F39")


def flower():
    return at(69, 29, around(5, circle(0, -4, 3.2, WHITE)), circle(0, 0, 2.4, JEWELLERY))


def freckles():
    return both(*(circle(x, y, 0.6, "#B5623A") for x, y in ((37, 54), (40, 55.5), (42.5, 54))))


def glasses(colour=UMBER):
    return both(circle(41, 48, 6.8, None, colour, 1.5), line("M34 47L30 45", colour, 1.5)) + line("M48 47q2-1.5 4 0",
            colour, 1.5)


def square_glasses():
    return both(rect(33.5, 43, 14, 10.5, 3, None, INK, 1.7)) + line("M48 46h4", INK, 1.7)


def shades():
    return both(path("M32 43H48Q48 54 40 54T32 43Z", "#14202E", JEWELLERY, 1),
                line("M36 49L40 45", WHITE, 1.2, 0.6)) + line("M48 44h4", JEWELLERY, 1.4)


def headphones():
    return line("M26 44Q24 11 50 11T74 44", LINEN, 3.5) + both(rect(21, 40, 10, 18, 5, RED))


def beard(colour):
    return path("M30 48Q33 59 40 58Q50 55 60 58Q67 59 70 48Q72 73 50 77Q28 73 30 48Z", lighter(colour, 0.06))


def long_beard(colour):
    return path("M30 48Q33 59 40 58Q50 55 60 58Q67 59 70 48Q75 76 50 85Q25 76 30 48Z",
                colour) + moustache(darker(colour, 0.15))


def moustache(colour):
    return both(path("M50.2 57Q44 55 41 58Q38 60 36 57Q37 63 44 61L50.2 59.6Z", colour))


def goatee(colour):
    return path("M40 61Q41 56.5 50 57.5Q59 56.5 60 61Q60 74 50 74T40 61Z", colour)


def stubble(colour):
    return path("M30 50Q34 59 41 58Q50 56 59 58Q66 59 70 50Q68 70 50 72Q32 70 30 50Z", colour, opacity=0.25)


class Person(NamedTuple):
    ground: tuple
    skin: str
    hairstyle: Callable
    hair: str
    shirt: str
    neckline: Callable
    extras: str = ""
    whiskers: str = ""


COVERED = (headscarf, headwrap, turban, cap, beanie)

PEOPLE = (
    Person(SUNSET, TAN, long_hair, JET, TEAL, necklace, hoops()),
    Person(SKY, OLIVE, quiff, JET, RUBY, necklace, whiskers=beard(JET)),
    Person(MINT, DEEP, curls, JET, SAFFRON, necklace, hoops()),
    Person(AQUA, OLIVE, turban, SAFFRON, NAVY, collar, whiskers=long_beard(JET)),
    Person(LILAC, TAN, headscarf, TEAL, NAVY, necklace),
    Person(CORAL, FAIR, swept, BLOND, NAVY, hoodie),
    Person(AQUA, PEACH, bob, JET, RUBY, collar),
    Person(SUNSET, DEEP, crop, JET, LEAF, jacket, whiskers=goatee(JET)),
    Person(CORAL, OLIVE, bun, JET, PLUM, sash, bindi() + hoops()),
    Person(MINT, PEACH, spikes, JET, SAFFRON, hoodie),
    Person(SKY, FAIR, waves, GINGER, LEAF, necklace, freckles()),
    Person(LILAC, TAN, balding, GREY, LINEN, collar, glasses(), moustache(GREY)),
    Person(SUNSET, BROWN, braids, JET, PINK, necklace, flower()),
    Person(SKY, BROWN, cap, RUBY, LINEN, hoodie),
    Person(LILAC, FAIR, ponytail, BLOND, TEAL, hoodie, pearls()),
    Person(AQUA, FAIR, crop, GINGER, NAVY, jacket, freckles(), beard(GINGER)),
    Person(MINT, TAN, bun, GREY, RUBY, sash, glasses() + bindi() + pearls()),
    Person(CORAL, BROWN, short_curls, JET, TEAL, collar, square_glasses()),
    Person(SKY, DEEP, headwrap, RUBY, SAFFRON, necklace, hoops()),
    Person(SUNSET, TAN, swept, JET, PLUM, collar, whiskers=moustache(JET)),
    Person(CORAL, PEACH, long_hair, CHESTNUT, NAVY, jacket, glasses(RUBY)),
    Person(LILAC, OLIVE, topknot, COCOA, LEAF, necklace, whiskers=beard(COCOA)),
    Person(AQUA, BROWN, puffs, JET, PLUM, hoodie, pearls()),
    Person(MINT, TAN, quiff, COCOA, "#2A2F3C", jacket, shades(), stubble(COCOA)),
    Person(SUNSET, PEACH, headscarf, PLUM, PINK, necklace, glasses()),
    Person(SKY, DEEP, balding, JET, SAFFRON, collar, whiskers=beard(JET)),
    Person(MINT, PEACH, bob, PINK, "#2A2F3C", hoodie, headphones()),
    Person(SUNSET, FAIR, beanie, TEAL, RUBY, hoodie, whiskers=beard(CHESTNUT)),
    Person(LILAC, OLIVE, waves, COCOA, SAFFRON, necklace, flower() + hoops()),
    Person(CORAL, BROWN, turban, NAVY, LINEN, sash, whiskers=long_beard(GREY)),
    Person(AQUA, FAIR, braids, BLOND, RUBY, collar, freckles()),
    Person(LILAC, DEEP, short_curls, JET, SAFFRON, hoodie, headphones()),
    Person(SKY, OLIVE, ponytail, JET, LEAF, sash, bindi() + hoops()),
    Person(MINT, PEACH, swept, GREY, NAVY, jacket, square_glasses()),
    Person(CORAL, BROWN, curls, GREY, TEAL, necklace, glasses(PLUM) + pearls()),
    Person(AQUA, TAN, spikes, CHESTNUT, RUBY, collar, whiskers=stubble(CHESTNUT)),
)


def backdrop(colours):
    return circle(50, 50, 50, radial(*colours, centre=(0.5, 0.3), reach=0.7))


def eye(x, brow, weight):
    return at(x, 48, ellipse(0, 0, 4, 3.2, WHITE), circle(0.4, 0, 2.7, UMBER), circle(1.3, -1, 0.9, WHITE),
              line("M-4.4-1q4.4-4.2 8.8 0", UMBER, 1.1), line("M-4.5-6.5q4.5-2.6 9 0", brow, weight))


def mouth(index, person):
    if index % 5 in (0, 1, 3) or person.whiskers:
        return path("M43 60Q50 62 57 60Q55 66 50 66T43 60Z", WHITE, "#9C3230", 1.3)
    if index % 5 == 2:
        return (path("M43 60H57Q56 68 50 68T43 60Z", "#6E1A20") + path("M44 60.4H56L55.4 62.6H44.6Z", WHITE)
                + ellipse(50, 66, 3.2, 1.6, "#EE7078"))
    return line("M44 61.5Q50 66.5 56 61.5", "#8A2A2A", 1.8)


def portrait(index, person):
    is_woman = index % 2 == 0
    shade = mix(person.skin, "#6E2E0E", 0.27)
    behind, over = person.hairstyle(person.hair)
    brow = COCOA if person.hairstyle in COVERED else darker(person.hair, 0.3)
    blush = both(ellipse(36.5, 56, 3.4, 2.2, "#E8685A", opacity=0.4),
                 line("M37.2 47l-1.6-1.3", UMBER, 1.1)) if is_woman else ""
    return (backdrop(person.ground) + behind + path(SHOULDERS, person.shirt) + path("M42 62H58V75Q50 86 42 75Z", shade)
            + person.neckline(person.shirt) + both(circle(29.5, 49, 4.5, shade))
            + path("M30 40Q30 20 50 20T70 40V50Q68 70 50 72Q32 70 30 50Z", person.skin) + person.whiskers + blush + over
            + "".join(eye(x, brow, 1.7 if is_woman else 2.2) for x in (41.5, 58.5))
            + line("M48 55.5q2 1.6 4 0", shade, 1.5) + mouth(index, person) + person.extras)


def robot_head():
    return (line("M50 26V12", INK, 6) + circle(50, 11, 7, RED, INK) + rect(3, 46, 94, 22, 8, GOLD, INK)
            + rect(13, 25, 74, 64, 22, IVORY, INK, 4.5) + rect(23, 39, 54, 27, 13, ROBOT_VISOR)
            + both(circle(38, 52, 6, "#55E3D0")) + line("M41 75Q50 81 59 75", INK)
            + line("M22 39Q25 32 34 31", WHITE, 3))


def draw():
    for index, person in enumerate(PEOPLE):
        save(f"avatars/{index}", VIEW_BOX, portrait(index, person))
    save("avatars/default", VIEW_BOX, backdrop(("#6FC4CC", "#1A6478")),
         path("M17 87.5Q22 66 50 66T83 87.5A50 50 0 0 1 17 87.5Z", IVORY), circle(50, 41, 20, IVORY))
    save("avatars/computer", VIEW_BOX, backdrop(AQUA), path(SHOULDERS, SILVER), rect(41, 66, 18, 11, 3, ROBOT_VISOR),
         circle(50, 88, 5, GOLD, INK, 2), at(14, 5, robot_head(), scale=0.72))
