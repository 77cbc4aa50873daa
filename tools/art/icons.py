"""Icons in a 100-unit box: cream glyphs that sit on buttons, and outlined pictures that stand alone."""

from palette import BLUE, BOLT, CREAM, GOLD, GREEN, INK, IVORY, RED, SILVER, TEAL, UMBER, WHITE
from svg import around, at, circle, line, linear, mirrored, path, rect, save, star

PAPER_SHADE = "#D9BF8C"


def disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def glyph(*strokes, solid=None):
    """Each stroke is (outline, weight). The shadow is the same shape, a little lower."""
    def painted(colour, opacity=None):
        body = path(solid, colour, opacity=opacity).replace("/>", ' fill-rule="evenodd"/>') if solid else ""
        return body + "".join(line(outline, colour, weight, opacity) for outline, weight in strokes)

    return at(0, 5, painted("#03161F", 0.35)) + painted(CREAM)


def outlined(outline, paint, weight, ink=INK):
    return line(outline, ink, weight + 8) + line(outline, paint, weight)


def dial(rim, y, radius):
    return circle(50, y, radius, rim, INK) + at(50, y, circle(0, 0, radius - 10, IVORY, INK, 2.5),
                                                around(4, line(f"M0 {15 - radius}v3", "#8A6A3A", 3)))


def signal(*colours):
    arcs = ("M35 62Q50 49 65 62", "M23 47Q50 24 77 47", "M11 32Q50-1 89 32")
    return "".join(outlined(arc, colour, 9) for arc, colour in zip(arcs, colours[1:])) + circle(50, 80, 10, colours[0],
            INK)


SPEAKER = "M12 33H26L45 16Q51 12 51 20V76Q51 84 45 80L26 63H12Q7 63 7 58V38Q7 33 12 33Z"
DIMMED = "#5F7F8C"
HAND = (path("M22 16A8 8 0 0 1 38 16V40Q46 32 53 42Q62 36 68 47Q80 43 82 55V66Q82 78 75 85H37Q28 78 21 70L8 55Q4 46 13 46Q18 48 22 55Z",
             IVORY, INK) + line("M38 40V52M53 42V54M68 47V57M22 55V61", INK, 3) + rect(32, 83, 48, 14, 5, TEAL, INK))
TARGET = circle(50, 50, 36, RED, INK) + circle(50, 50, 25, IVORY) + circle(50, 50, 13, RED)

GLYPHS = {
    "back": glyph(("M46 20L18 48 46 76M22 48H82", 17)),
    "check": glyph(("M18 50L40 72 82 24", 19)),
    "info": glyph(("M39 43H51V79M37 79H65", 14), solid=disc(50, 17, 10)),
    "sound-on": glyph(("M63 34Q73 48 63 62M76 21Q97 48 76 75", 9), solid=SPEAKER),
    "sound-off": glyph(("M65 35L90 61M90 35L65 61", 10), solid=SPEAKER),
    "language": glyph((disc(50, 48, 38) + "M50 10Q16 48 50 86Q84 48 50 10M16 35H84M16 61H84", 7)),
    "mail": glyph(solid="M15 18H85Q91 18 92 23L50 53 8 23Q9 18 15 18ZM8 33L50 63 92 33V70Q92 78 84 78H16Q8 78 8 70Z"),
    "share": glyph(("M64 27L36 42M36 54L64 69", 8), solid=disc(74, 21, 15) + disc(24, 48, 15) + disc(74, 75, 15)),
    "search": glyph((disc(42, 40, 26), 12), ("M66 64L84 82", 16)),
    "link": glyph(("M45 27L54 18A18 18 0 0 1 80 44L71 53M55 69L46 78A18 18 0 0 1 20 52L29 43M38 60L62 36", 11)),
    "logout": glyph(("M46 14H24Q14 14 14 24V72Q14 82 24 82H46M40 48H86M70 30L88 48 70 66", 11)),
    "exit": glyph(("M50 10V46M28 24A34 34 0 1 0 72 24", 13)),
    "document": glyph(solid="M26 7H59L82 30V81Q82 89 74 89H26Q18 89 18 81V15Q18 7 26 7ZM31 39V46H69V39ZM31 54V61H69V54ZM31 69V76H56V69Z"),
    "replay": glyph(("M28 28A31 31 0 1 1 21 59", 13), solid="M9 14Q9 9 13 12L43 40Q46 44 41 44H12Q9 44 9 41Z"),
    "mute-chat": glyph(solid="M28 12H72Q92 12 92 32V48Q92 68 72 68H48L24 88 28 68Q8 68 8 48V32Q8 12 28 12Z"
                             "M39 22L32 29 43 40 32 51 39 58 50 47 61 58 68 51 57 40 68 29 61 22 50 33Z"),
}

PICTURES = {
    "lock": outlined("M31 46V31A19 19 0 0 1 69 31V46", "#C2D2E0", 9, UMBER) + rect(15, 42, 70, 52, 12, GOLD, UMBER)
    + circle(50, 62, 8, UMBER) + path("M47 64H53L56 82H44Z", UMBER) + line("M23 60V54Q23 50 28 50", WHITE, 3.5, 0.8),
    # The lock above, its shackle raised out of the body on the right.
    "unlock": outlined("M31 46V23A19 19 0 0 1 69 23V30", "#C2D2E0", 9, UMBER) + rect(15, 42, 70, 52, 12, GOLD, UMBER)
    + circle(50, 62, 8, UMBER) + path("M47 64H53L56 82H44Z", UMBER) + line("M23 60V54Q23 50 28 50", WHITE, 3.5, 0.8),
    "clock": dial(GOLD, 50, 44) + line("M50 28V50L65 60", INK, 6) + circle(50, 50, 4, RED),
    "timer": rect(44, 10, 12, 12, 0, GOLD, INK) + rect(36, 4, 28, 10, 5, GOLD, INK)
    + outlined("M77 28L82 23", "#FFC93F", 6)
    + dial(BLUE, 58, 38) + path("M50 58V33A25 25 0 0 1 72 46Z", RED) + line("M50 58L68 48", INK, 5)
    + circle(50, 58, 5, INK),
    "trophy": mirrored(outlined("M28 21H11Q10 46 34 50", "#FFC93F", 5, UMBER), axis=50)
    + path("M44 58H56L60 80H40Z", GOLD, UMBER)
    + path("M24 8H76V30Q74 60 50 64Q26 60 24 30Z", GOLD, UMBER) + rect(27, 78, 46, 16, 5, RED, UMBER)
    + at(50, 34, path(star(5, 15, 7), "#C97A12")) + line("M31 16V31", WHITE, 3.5, 0.8),
    "crown": at(50, 50, path("M-33 24L-41-18-19 2 0-32 19 2 41-18 33 24Z", GOLD, UMBER),
                rect(-36, 22, 72, 15, 6, GOLD, UMBER),
                mirrored(circle(41, -20, 6, GOLD, UMBER, 3.5)), circle(0, -34, 7, GOLD, UMBER, 3.5),
                path("M0-4L8 6 0 16-8 6Z", RED, UMBER, 2.5)),
    "star": at(50, 54, path(star(5, 47, 24), GOLD, UMBER, 5),
               around(5, path("M0 0V-42L12.5-17.5Z", "#C97A12", opacity=0.35))),
    "flame": path("M48 4Q70 16 70 40Q76 36 77 28Q90 46 86 66Q80 95 50 95T14 66Q12 48 26 34Q27 44 33 46Q32 22 48 4Z",
                  linear("#FF9B3D", "#DE2F30"), UMBER)
                  + path("M52 42Q56 58 65 66Q74 87 50 88T34 68Q38 72 41 71Q40 54 52 42Z", linear("#FFC93F", "#FFF6C8")),
    "shield": path("M50 5Q68 17 88 17Q92 74 50 95Q8 74 12 17Q32 17 50 5Z", SILVER, INK)
    + path("M50 17Q64 25 78 26Q78 68 50 84Q22 68 22 26Q36 25 50 17Z", BLUE, INK, 2.5)
    + line("M37 50L47 60 64 39", CREAM, 8),
    "wifi-off": signal(DIMMED, DIMMED, DIMMED, DIMMED) + outlined("M20 12L82 84", "#EE4048", 9),
    "wifi-weak": signal("#FFB547", "#FFB547", DIMMED, DIMMED),
    "hand": HAND,
    "tap": circle(39, 27, 23, None, CREAM, 3, 0.5) + circle(39, 27, 14, None, CREAM, 4) + at(16, 21, HAND, scale=0.78),
    "aim": TARGET + at(50, 50, around(4, outlined("M0-43V-27", CREAM, 5))) + circle(50, 50, 4, CREAM),
    "power": at(50, 50, path(BOLT, linear("#FFF0A8", "#FFC93F", "#F0801A"), UMBER, 2.8), scale=1.52, turn=10),
    "arrow-up": path("M50 6L90 52H67V92H33V52H10Z", GREEN, INK, 4.5) + line("M28 44L50 19", WHITE, 4, 0.7),
    "versus": at(50, 50, path(star(12, 48, 39), RED, UMBER))
    + outlined("M22 35L32 66 44 35M76 38Q60 29 56 41Q55 48 66 50Q78 54 74 62Q68 70 53 63",
                                                                         "#FFE07A", 8, UMBER),
    "book": path("M4 26H96V84H60Q50 92 40 84H4Z", RED, INK) + mirrored(
        path("M50 24Q34 10 12 17V75Q34 69 50 81Z", IVORY, INK, 3.5),
        line("M21 31Q32 29 41 35M21 44Q32 42 41 48M21 57Q32 55 41 61", PAPER_SHADE, 3.5), axis=50),
    "wrench": at(50, 50, path("M-9-52V-32L0-26 9-32V-52A25 25 0 0 1 9-6V44A9 9 0 0 1-9 44V-6A25 25 0 0 1-9-52Z", SILVER,
                              INK),
                 rect(-10, 10, 20, 44, 9, TEAL, INK), circle(0, 43, 3.5, INK), turn=45),
}


def draw():
    for name, drawing in (GLYPHS | PICTURES).items():
        save(f"icons/{name}", "0 0 100 100", drawing)
