"""Strikers and pucks, seen from above. The disc fills a 100-unit box."""

from palette import (BOLT, CREAM, CRESCENT, CROWN, GOLD, GREEN, INK, IVORY, QUESTION, RED, SPARK,
                     TEAL, UMBER, WHITE, sparks)
from svg import around, at, circle, darker, ellipse, line, linear, path, petal, radial, save, star

VIEW_BOX = "-50 -50 100 100"
LIT_SLOPE = (0.25, 0, 0.75, 1)
PEARL = linear(WHITE, "#DDF1F4", "#7FA9B6", axis=LIT_SLOPE)
ONYX = linear("#7A8092", "#2E303C", "#121218", axis=LIT_SLOPE)


def glint(opacity=0.85):
    return line("M-38-18A42 42 0 0 1-4-42", WHITE, 4, opacity)


def striker(rim, dark, light, *inlay, collar=None):
    return (circle(0, 0, 48.5, rim, INK, 3) + circle(0, 0, 38.5, linear(dark, light), collar or dark,
            3 if collar else 2)
            + "".join(inlay) + glint())


def studs(count, colour):
    return around(count, circle(0, -43.5, 2.3, colour, INK, 0.8), start=180 / count)


def faceted_point(length, width, lit, shaded):
    return path(f"M0 0L{-width} {-width} 0 {-length}Z", lit) + path(f"M0 0L{width} {-width} 0 {-length}Z", shaded)


STRIKERS = (
    striker(PEARL, "#0B5870", "#0B5870", path(star(8, 35, 21), TEAL), at(0, 0, path(star(8, 27, 15), GOLD), turn=22.5),
            circle(0, 0, 10, "#0B5870", "#FFF3C4", 2.5), circle(-3, -3, 3, WHITE, opacity=0.8), collar="#E9B13E"),
    striker(PEARL, "#6E3A18", "#C08445", circle(0, 0, 29, None, "#F6E2B4", 2.5), path(star(4, 25, 9), IVORY),
            circle(0, 0, 5, "#6E3A18")),
    striker(PEARL, "#14448F", "#3F9BF0", around(6, path("M0 0Q-20-14-6-34Q8-35 17-30Q-6-22 0 0Z", "#DFF4FF")),
            circle(0, 0, 8, "#14448F", WHITE, 2.5)),
    striker(PEARL, "#14602E", "#4DB84A", around(4, path(petal(4, 35, 22), "#DDF7B0"), line("M0-8V-27", "#2F9E33", 2)),
            around(4, circle(0, -27, 3.5, "#FFD35C"), start=45), circle(0, 0, 6, GOLD, "#14602E", 2)),
    striker(PEARL, "#222A3A", "#56647C", around(6, path("M0 0L-9-33A34 34 0 0 1 9-33Z", "#F3E6C8")),
            circle(0, 0, 18, "#222A3A", "#F3E6C8", 2.5), circle(0, 0, 9, RED)),
    striker(PEARL, "#C2410F", "#FF9B3D", around(10, path(petal(12, 35, 11), IVORY)),
            circle(0, 0, 13, GOLD, "#C2410F", 2),
            studs(12, "#FF9B3D")),
    striker(PEARL, "#6E1442", "#B8306C", around(8, path(petal(6, 37, 19), "#F582B0", "#6E1442", 1), start=22.5),
            around(8, path(petal(4, 30, 14), "#FFE3EE", "#B8306C", 1)), circle(0, 0, 8, GOLD, "#6E1442", 1.5),
            studs(12, "#F0609C")),
    striker(PEARL, "#0E1E52", "#2B55B8", circle(0, 0, 29, None, "#7FD0FF", 2, 0.7),
            around(12, line("M0-32V-35", "#BFE8FF", 2)),
            at(0, 0, path(BOLT, GOLD, "#0E1E52", 2), scale=1.12, turn=8), studs(12, "#3F9BF0")),
    striker(PEARL, "#1478A8", "#6FDDF5", around(6, line("M0 0V-33M-8-29L0-22 8-29M-7-18L0-12 7-18", WHITE, 3.2)),
            path(star(3, 8, 8), WHITE), studs(12, "#55E3D0")),
    striker(GOLD, "#47198F", "#B062FA", path(star(16, 36, 28), "#23094F"), path(star(8, 32, 18), GOLD),
            path(star(4, 14, 14), "#55E3D0", "#23094F", 2), sparks((-4, -4, 0.6)), studs(8, "#D796FF")),
    striker(GOLD, "#3A0612", "#8F1420", around(9, path("M-9-12Q-15-25 2-37Q-1-27 7-24Q13-19 7-11Z", "#FF6A2A")),
            around(9, path("M-6-10Q-9-20 3-28Q1-20 6-16Z", "#FFD35C"), start=20),
            circle(0, 0, 13, radial(WHITE, "#FFD35C", "#F07A1A"), "#5A0A14", 2), studs(8, "#EE3B40")),
    striker(GOLD, "#04302C", "#0A6A52",
            around(6, path("M0-6Q-22-28 0-37Q22-28 0-6Z", GREEN, "#FFD35C", 1.3), ellipse(0, -25, 6, 7, "#35D8D0"),
                   ellipse(0, -24, 3.4, 4.2, "#182A9A")),
            path(star(6, 12, 7), GOLD, "#04302C", 1.2), studs(8, "#1FD088")),
    striker(ONYX, "#8F1030", "#E0344C", around(16, path("M0-47L3-43.5 0-40-3-43.5Z", "#FFD35C")),
            circle(0, 0, 33, None, "#FFD35C", 1, 0.7),
            at(0, 0, path(CROWN, GOLD, UMBER, 3.5), line("M-32 26H32", UMBER, 13),
            line("M-32 26H32", "#FFD35C", 7), circle(0, 4, 7, TEAL, UMBER, 2.5), scale=0.62), sparks((17, -21, 0.5)),
            collar="#FFC93F"),
    striker(linear("#FFD0F4", "#B9F2FF", WHITE, "#C4B2FF", "#6FC8E8", axis=(0, 0, 1, 1)), "#0A0A34", "#40208F",
            around(8, circle(0, -31, 1.5, WHITE), start=22.5), circle(0, 0, 23, None, "#8FE6FF", 1.5, 0.8),
            around(4, faceted_point(27, 7, "#FF9BEA", "#A548E0"), start=45),
            around(4, faceted_point(37, 8, WHITE, "#6FD0F5")),
            sparks((0, 0, 0.8)), studs(8, "#FF9BEA"), collar="#8FE6FF"),
)


def puck(light, middle, dark, *emblem, outline=None, shine=0.6):
    """Without an emblem the puck shows its turned rings."""
    rim = linear(light, middle, dark, axis=LIT_SLOPE)
    dish = linear(dark, middle, light, axis=(0.2, -0.3, 0.8, 1.3))
    rings = circle(0, 0, 23, rim, dark, 2) + circle(0, 0, 11, dish)
    return (circle(0, 0, 48.5, rim, outline or darker(dark, 0.5), 3) + circle(0, 0, 35, dish)
            + ("".join(emblem) or rings) + glint(shine))


# Each has a hue of its own, and none is red: that is the queen's.
PUCKS = (
    puck("#7A8092", "#2E303C", "#121218", shine=0.55),
    puck(WHITE, "#F6EBD2", "#BFA273", outline="#7D5C30", shine=0.85),
    puck("#7FB8FF", "#2568DC", "#123A8F"),
    puck("#7FDB6A", "#259A38", "#0F5A22"),
    puck("#FFC070", "#FA8312", "#B04C06", around(8, path(petal(8, 31, 12), CREAM)), circle(0, 0, 7, "#7A3004")),
    puck("#B8FFF4", "#2ED3D0", "#0E8494", around(3, path("M0 0Q-24-6-14-28Q-2-33 9-29Q-12-20 0 0Z", WHITE)),
         circle(0, 0, 6, "#0A5868")),
    puck("#C590FF", "#7A34D6", "#3E1484", circle(0, 0, 35, None, "#FFD35C", 2.5),
         at(0, 0, path(CRESCENT, GOLD), scale=1.15),
         at(11, -9, path(SPARK, CREAM), scale=0.7)),
    puck("#FFE0F2", "#FF8FD0", "#CC4A9C", circle(0, 0, 35, None, WHITE, 2.5),
         around(5, path("M0-3Q-22-20-5-30L0-26 5-30Q22-20 0-3Z", WHITE, "#CC4A9C", 1.2)), circle(0, 0, 6, GOLD)),
    puck("#FFF9B8", "#FFD21F", "#B88406", around(16, circle(0, -41.5, 2, "#7A5204")), circle(0, 0, 30, "#3A2404"),
         at(0, 3, path(CROWN, GOLD), scale=0.52), shine=0.85),
    puck("#DCE8F4", "#8299B2", "#42566E", around(8, path("M0-47L4-41.5 0-36-4-41.5Z", "#C8FF4A")),
         circle(0, 0, 31, "#16263C"),
         around(4, faceted_point(29, 8, "#F0FFC0", "#9BE020")), shine=0.85),
)


def draw():
    for index, drawing in enumerate(STRIKERS):
        save(f"pieces/striker-{index}", VIEW_BOX, drawing)
    for index, drawing in enumerate(PUCKS):
        save(f"pieces/puck-{index}", VIEW_BOX, drawing)
    save("pieces/locked", VIEW_BOX, circle(0, 0, 48.5, linear("#2A5666", "#0A2632"), "#041C27", 3),
         circle(0, 0, 38, linear("#041C27", "#0C3242")), line(QUESTION, "#6F9FAE", 9), circle(0, 23, 5.5, "#6F9FAE"),
         glint(0.2))
