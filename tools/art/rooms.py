"""An emblem of each tier's place: a scene on a plinth before a brass-ringed sky. x = 0 is the middle."""

from palette import (BLACK, BLUE, CREAM, CRESCENT, GOLD, GREEN, INK, IVORY, ORANGE, RED, ROSE, TEAL, UMBER, VIOLET,
                     WHITE, WOOD,
                     glow, ground_shadow, sparks)
from svg import at, circle, ellipse, line, linear, mirrored, path, petal, rect, save, star, symbol

VIEW_BOX = "-200 0 400 320"
LAMPLIGHT = linear("#FFF3B0", "#FF9F2E")


def sky(top, horizon):
    point = symbol(path(petal(128, 154, 22), GOLD, UMBER, 2.5))
    return (ground_shadow(0, 300, 196, 18) + "".join(at(0, 156, point, turn=angle) for angle in range(-120, 121, 15))
            + circle(0, 156, 138, GOLD, UMBER) + circle(0, 156, 128, linear(top, horizon), UMBER, 3))


def plinth(light, dark):
    studs = "".join(path(f"M{x} 283l6 6-6 6-6-6Z", "#FFD35C") for x in range(-150, 151, 30))
    return (rect(-172, 274, 344, 28, 9, linear(light, dark), UMBER) + studs
            + rect(-182, 266, 364, 13, 6, GOLD, UMBER, 3.5))


def dome(x, y, scale, paint):
    """An onion dome, 80 wide at scale 1, standing on (x, y)."""
    weight = 3.5 / scale
    return at(x, y, line("M0-66V-84", UMBER, weight + 3), circle(0, -84, 5, GOLD, UMBER, weight * 0.7),
              path("M-32 0C-56-34-16-48 0-72C16-48 56-34 32 0Z", paint, UMBER, weight),
              line("M-12 0Q-22-34 0-68Q22-34 12 0", BLACK, weight / 2, 0.18),
              line("M-30-16Q-32-30-18-40", WHITE, 4, 0.55),
              rect(-38, -4, 76, 10, 4, GOLD, UMBER, weight), scale=scale)


def arch(x, floor, width, height, paint, weight=3):
    half, spring = width / 2, width * 0.7 - height
    return at(x, floor,
              path(f"M{-half:g} 0V{spring:g}C{-half:g} {spring - half * 0.9:g} {-half * 0.3:g} {spring - half * 0.9:g} 0 {-height}"
                             f"C{half * 0.3:g} {spring - half * 0.9:g} {half:g} {spring - half * 0.9:g} {half:g} {spring:g}V0Z", paint, UMBER, weight))


def cloud(x, y, scale, paint=WHITE, stroke=None, opacity=None):
    return at(x, y, path("M-36 12A13 13 0 0 1-30-12A20 20 0 0 1 6-20A15 15 0 0 1 29-10A11 11 0 0 1 34 12Z", paint,
                         stroke, 3 / scale, opacity), scale=scale)


def flag(x, y, paint):
    return at(x, y, path("M0-36Q14-40 32-28Q16-26 0-18Z", paint, UMBER, 2.5), line("M0 0V-38", UMBER, 3.5))


def lantern(x, y):
    return at(x, y, glow(0, 14, 26, 26), line("M0-14V2", UMBER, 2.5),
              path("M0 0L10 9 7 24H-7L-10 9Z", LAMPLIGHT, UMBER, 2.5))


def lotus(x, y, scale):
    leaves = (at(0, 0, path(petal(0, length, 30), paint, "#6E1442", 2.5 / scale), turn=side * angle)
              for angle, length, paint in ((72, 46, ROSE), (38, 52, ROSE)) for side in (-1, 1))
    return at(x, y, ellipse(0, 2, 44, 9, GREEN, "#0F4A22", 2.5 / scale), *leaves,
              path(petal(0, 58, 34), linear(WHITE, "#FF8FBC"), "#6E1442", 2.5 / scale), scale=scale)


def peacock_court():
    def feather(length, paint):
        return (path(f"M0 0L-19 {26 - length}Q-22 {4 - length} 0 {-length}Q22 {4 - length} 19 {26 - length}Z", paint,
                     INK, 2.5)
                + ellipse(0, 22 - length, 11, 14, GOLD) + ellipse(0, 24 - length, 7.5, 9.5, "#35D8D0")
                + ellipse(0, 25 - length, 4, 5.5, "#182A9A"))

    def fan(length, paint, angles):
        return "".join(at(0, 0, feather(length, paint), turn=side * angle) for angle in angles for side in (-1,
                1) if angle or side > 0)

    tail = at(0, 226, fan(150, linear("#58D060", "#0E7050"), (80, 64, 48, 32, 16, 0)),
              fan(108, linear("#22C0A8", "#0A5868"), (94, 73, 52, 31, 10)))
    crest = "".join(at(0, 140, line("M0 0V-22", INK, 2.5), circle(0, -24, 4.5, BLUE, INK, 2),
                       turn=angle) for angle in (-24, 0, 24))
    bird = (mirrored(line("M10 250V266", UMBER, 7), line("M10 250V266", "#FFC93F", 3)) + crest
            + path("M-14 150C-18 128 16 126 17 148C17 164 10 172 16 190C44 214 34 256 0 256S-44 214-18 192C-6 180-4 170-14 150Z", linear("#3FB0FF", "#1638A8"), INK, 3.5)
            + mirrored(path("M26 204Q46 226 28 252Q12 232 26 204Z", TEAL, INK, 2.5))
            + line("M-10 214q5 6 10 0q5 6 10 0M-5 226q5 6 10 0", "#8FE0FF", 2)
            + path("M-12 143L-30 153-10 156Z", GOLD, INK, 2.5) + ellipse(-1, 146, 7, 5, WHITE)
            + circle(-2, 146, 3, INK))
    pillar = rect(144, 196, 26, 72, 2, IVORY, UMBER, 3.5) + arch(157, 250, 12, 40, "#0E6878", 2) + dome(157, 192, 0.5,
            TEAL)
    return sky("#0C6C80", "#9FF0DC") + sparks((-50, 56, 0.8),
            (54, 60, 0.6)) + mirrored(pillar) + tail + plinth("#1A9AA4", "#0B5064") + bird


def stall(x, scale, stripe, goods):
    stripes = "".join(path(f"M{-42 + 14 * i}-128h14L{-42 + 21 * i}-92a10.5 10.5 0 0 1-21 0Z",
                           IVORY if i % 2 else stripe, UMBER, 2.5) for i in range(6))
    mounds = "".join(at(offset, -36, path("M-15-6Q-6-28 0-30Q6-28 15-6Z", paint, UMBER, 2.5),
                        path("M-17-7H17Q15 2 8 2H-8Q-15 2-17-7Z", GOLD, UMBER, 2.5))
                     for offset, paint in zip((-32, 0, 32), goods))
    return at(x, 268, rect(-54, -100, 108, 100, 0, linear("#3A1408", "#8A3C14"), UMBER, 3),
              mirrored(rect(50, -100, 7, 100, 0, WOOD, UMBER, 2.5)),
              stripes, rect(-46, -134, 92, 8, 4, GOLD, UMBER, 2.5), mounds,
              rect(-58, -34, 116, 34, 3, stripe, UMBER, 3),
              line("M-48-14l12-10 12 10 12-10 12 10 12-10 12 10 12-10 12 10", CREAM, 3), scale=scale)


def saffron_bazaar():
    skyline = mirrored(path("M0 200V66Q6 82 24 90Q36 100 30 116H56V96L66 76 76 96V130H112V200Z", "#C8561A",
                            opacity=0.55))
    bunting = line("M-108 86Q0 122 108 86", UMBER, 2) + "".join(
        at(x, 104 - x * x / 650, path("M-8 0H8L0 17Z", (TEAL, IVORY, RED)[i % 3], UMBER, 2), turn=-x / 6) for i,
        x in enumerate(range(-88, 89, 22)))
    return (sky("#F0701E", "#FFE9A0") + glow(0, 84, 70, 56) + skyline + bunting
            + stall(-112, 0.86, TEAL, (RED, GOLD, ORANGE))
            + stall(112, 0.86, VIOLET, (GREEN, ORANGE, RED)) + stall(0, 1.06, RED, (GOLD, ORANGE, GREEN))
            + mirrored(lantern(164, 200)) + plinth("#E07A28", "#8F3A0E"))


def lotus_pavilion():
    marble, shade = linear(WHITE, "#F6C8D4"), linear("#6E1442", "#D0588C")
    wing = rect(70, 182, 58, 62, 0, marble, UMBER, 3.5) + arch(101, 240, 28, 48, shade) + dome(101, 172, 0.58,
            ROSE) + path("M66 176H130L140 186H66Z", GOLD, UMBER, 3)
    hall = (rect(-72, 148, 144, 96, 0, marble, UMBER, 3.5) + mirrored(arch(47, 240, 28, 66, shade))
            + arch(0, 240, 48, 80, shade) + lantern(0, 186)
            + dome(0, 132, 1.22, ROSE) + path("M-70 138H70L88 153H-88Z", GOLD, UMBER, 3))
    pond = (rect(-140, 238, 280, 12, 3, marble, UMBER, 3)
            + path("M-160 249H160L174 270H-174Z", linear("#8FE6F0", "#2A9CC0"), UMBER, 3)
            + line("M-76 259H-48M44 258H80", WHITE, 2.5, 0.8))
    return (sky("#C8408A", "#FFE0C8") + cloud(-78, 100, 0.8, opacity=0.6) + cloud(80, 88, 0.65, opacity=0.6)
            + mirrored(wing) + hall + pond
            + plinth("#D0588C", "#7A1C48") + mirrored(lotus(138, 264, 0.9)) + lotus(0, 272, 0.72))


def monsoon_harbour():
    def waves(y, count, paint):
        return path(f"M{-24 * count} 272V{y}" + "q12 0 24-14q0 14 24 14" * count + "V272Z", paint, INK, 3)

    rain = "".join(line(f"M{x} {y}l-6 16", "#DFF4FF", 2.5, 0.6) for x,
                   y in ((-96, 112), (-74, 104), (-108, 150), (-86, 140), (66, 100), (84, 128), (60, 150), (-100, 184)))
    lighthouse = at(122, 250, glow(0, -132, 58, 46), path("M-17-112H17L26 0H-26Z", IVORY, INK, 3.5),
                    path("M-19-88H19L21-64H-21ZM-23-42H23L25-18H-25Z", RED, INK, 2),
                    rect(-13, -142, 26, 28, 2, LAMPLIGHT, INK, 3), rect(-24, -118, 48, 9, 4, GOLD, INK, 3),
                    path("M-20-141L0-162 20-141Z", RED, INK, 3))
    dhow = at(-30, 236, line("M4-16V-150", UMBER, 6), flag(4, -150, RED),
              path("M-98-52Q-86-100-50-122Q-56-84-40-40Z", ORANGE, UMBER, 3),
              path("M-52-44L66-162Q92-90 70-34Q10-54-52-44Z", IVORY, UMBER, 3.5),
              line("M22-116Q34-80 24-45M46-140Q64-86 50-40", "#D9BF8C", 2),
              line("M-60-36L70-166", UMBER, 5),
              path("M-116-44Q-70-18 50-22L56-36H98Q92 6 66 22H-56Q-92 0-116-44Z", linear("#C07434", "#5E2C10"), UMBER),
              line("M-92-20Q-40-4 84-11", "#FFD35C", 4),
              *(circle(x, 2, 3.5, LAMPLIGHT, UMBER, 1.5) for x in (-30, 0, 30, 58)), turn=-3)
    return (sky("#1C3F86", "#9FDCF8") + rain + cloud(-92, 78, 1.25, linear(WHITE, "#9FB8D8"), INK)
            + cloud(84, 60, 0.95, linear(WHITE, "#9FB8D8"), INK)
            + lighthouse + waves(246, 6, linear("#3F9BF0", "#14448F")) + dhow
            + waves(259, 7, linear("#B8F0FF", "#2E8BE6")) + plinth("#3A80CC", "#16386E"))


def battlements(x, top, merlons, paint):
    width = 20 * merlons - 8
    return path(f"M{x - width // 2} {top + 24}V{top}" + "h12v10h8v-10" * (merlons - 1) + "h12v24Z", paint, UMBER, 3)


def emerald_fort():
    stone, lit = linear("#E6DCA4", "#94905A"), linear("#FAF2C8", "#C4BC80")
    emerald = linear("#6FF0A8", "#0F8048")
    joints = line("M104 204h16M124 220h18M102 238h20M126 252h16M58 216h18M70 238h16M56 254h14", "#5E5A2E", 2, 0.55)
    tower = (rect(40, 186, 70, 82, 0, linear("#C4BC80", "#77733F"), UMBER, 3) + battlements(74, 170, 4, stone)
             + dome(122, 146, 0.6, emerald)
             + path("M98 160H146L153 268H91Z", stone, UMBER, 3.5) + battlements(122, 144, 4, lit)
             + arch(122, 198, 13, 24, LAMPLIGHT, 2.5) + joints)
    keep = (dome(0, 116, 0.95, emerald) + rect(-48, 132, 96, 136, 0, stone, UMBER, 3.5) + battlements(0, 114, 6, lit)
            + arch(0, 268, 70, 96, emerald)
            + arch(0, 268, 52, 82, WOOD) + line("M0 190V266", UMBER, 2.5)
            + mirrored(*(circle(13, y, 2.6, "#FFD35C") for y in (220, 236, 252)))
            + at(0, 155, path(star(3, 12, 12), emerald, UMBER, 2.5), circle(-3, -4, 2.5, WHITE)))
    bush = cloud(150, 258, 0.8, GREEN, "#0F3A1C")
    return (sky("#0F7A58", "#E4F8B0") + mirrored(path("M0 200V170L70 112 120 170V200Z", "#1C8450", opacity=0.45))
            + mirrored(flag(62, 172, RED), tower) + keep
            + mirrored(bush) + plinth("#2A9A62", "#0D4A2C"))


def midnight_palace():
    wall = linear("#A878F0", "#4E28A0")
    minaret = (path("M140 140H158L162 268H136Z", wall, UMBER, 3) + dome(149, 136, 0.42, GOLD)
               + rect(132, 190, 34, 8, 4, GOLD, UMBER, 2.5)
               + arch(149, 176, 8, 20, LAMPLIGHT, 1.5) + arch(149, 240, 9, 22, LAMPLIGHT, 1.5))
    wing = (dome(88, 178, 0.68, GOLD) + rect(48, 188, 80, 80, 0, wall, UMBER, 3.5)
            + rect(44, 183, 90, 9, 4, GOLD, UMBER, 2.5)
            + "".join(arch(x, floor, 17, 28, LAMPLIGHT, 2) for x in (74, 106) for floor in (226, 261)))
    hall = (dome(0, 142, 1.3, GOLD) + rect(-54, 154, 108, 114, 0, linear("#C8A0FF", "#6538C0"), UMBER, 3.5)
            + rect(-60, 148, 120, 10, 4, GOLD, UMBER, 3)
            + arch(0, 268, 76, 100, "#321A68") + arch(0, 268, 52, 80, LAMPLIGHT) + line("M0 192V266", "#B56A10", 2)
            + mirrored(at(40, 172, path(star(4, 8, 3), "#FFD35C"))))
    return (sky("#120838", "#7A3CD0") + glow(-72, 88, 42, 42, "#C8A0FF")
            + at(-72, 88, path(CRESCENT, "#FFF6D0"), scale=0.95)
            + sparks((60, 66, 0.9), (92, 100, 0.6), (-36, 52, 0.5), (32, 46, 0.4), (-108, 128, 0.5))
            + mirrored(minaret, wing) + hall + plinth("#6538C0", "#28125A"))


def draw():
    for index, scene in enumerate((peacock_court, saffron_bazaar, lotus_pavilion, monsoon_harbour, emerald_fort,
                                   midnight_palace)):
        save(f"rooms/{index}", VIEW_BOX, scene())
