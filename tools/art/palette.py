"""The paints and small motifs that every family of sprites shares."""

from svg import at, ellipse, linear, path, radial, symbol

INK = "#06222E"
UMBER = "#2B1608"
CREAM = "#FFFAEC"
WHITE = "#FFFFFF"
BLACK = "#000000"
BRASS = "#E9BB5A"

GOLD = linear("#FFF0A8", "#FFC93F", "#DE8C17")
SILVER = linear(WHITE, "#C2D2E0", "#7389A3")
COPPER = linear("#FFCB9A", "#D9833F", "#8F4718")
IVORY = linear(WHITE, "#F1DFBC")
WOOD = linear("#94582E", "#55290F")
RED = linear("#FF6E63", "#C21F39")
ORANGE = linear("#FFB547", "#E2600F")
GREEN = linear("#9BE84F", "#2F9E33")
TEAL = linear("#55E3D0", "#11899A")
BLUE = linear("#6FC0FF", "#2560CF")
VIOLET = linear("#D796FF", "#7434CF")
ROSE = linear("#FFC4DC", "#E8508F")

SPARK = "M0-12Q2-2 12 0Q2 2 0 12Q-2 2-12 0Q-2-2 0-12Z"
CROWN = "M-34 18L-44-14-20-2 0-26 20-2 44-14 34 18Z"
CRESCENT = "M6-20A21 21 0 1 0 20 7A16 16 0 0 1 6-20Z"
BOLT = "M8-30L-17 5H-3L-8 30 17-7H3Z"
QUESTION = "M-13-12Q-12-25 1-25T14-13Q14-6 6-2Q0 1 0 8"
ROBOT_VISOR = "#0A4658"


def sparks(*places):
    """Each place is (x, y, scale)."""
    spark = symbol(path(SPARK, "#FFFBE3"))
    return "".join(at(x, y, spark, scale=scale) for x, y, scale in places)


def ground_shadow(x, y, rx, ry):
    return ellipse(x, y, rx, ry, radial((0, BLACK, 0.55), (0.6, BLACK, 0.35), (1, BLACK, 0)))


def glow(x, y, rx, ry, colour="#FFD35C"):
    return ellipse(x, y, rx, ry, radial((0, "#FFF8D0", 1), (0.45, colour, 0.5), (1, colour, 0)))
