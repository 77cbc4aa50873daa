"""Drawing helpers that emit SVG Tiny 1.2, the subset Qt draws. A drawing is a plain string."""

import math
import re
from pathlib import Path

ART_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "art"

# Gradients and symbols, by markup. Each file takes only those it refers to.
_definitions = {}


def _define(markup):
    return f"@{_definitions.setdefault(markup, len(_definitions))}@"


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def _tag(name, **attributes):
    pairs = (f'{key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name} {' '.join(pairs)}/>"


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour, opacity)."""
    full = (stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop, None) for i, stop in enumerate(stops))
    return "".join(_tag("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in full)


def linear(*stops, axis=(0, 0, 0, 1)):
    ends = 'x1="{}" y1="{}" x2="{}" y2="{}"'.format(*axis)
    return "url(#" + _define(f'<linearGradient id="?" {ends}>{_stops(stops)}</linearGradient>') + ")"


def radial(*stops, centre=(0.5, 0.5), reach=0.5):
    place = f'cx="{centre[0]}" cy="{centre[1]}" r="{reach}"'
    return "url(#" + _define(f'<radialGradient id="?" {place}>{_stops(stops)}</radialGradient>') + ")"


def _shape(name, fill, stroke, weight, opacity, **geometry):
    return _tag(name, **geometry, fill=fill or "none", stroke=stroke, stroke_width=weight if stroke else None,
                opacity=opacity) + "\n"


def path(outline, fill, stroke=None, weight=4, opacity=None):
    return _shape("path", fill, stroke, weight, opacity, d=outline)


def line(outline, stroke, weight=4, opacity=None):
    return path(outline, None, stroke, weight, opacity)


def circle(x, y, radius, fill, stroke=None, weight=4, opacity=None):
    return _shape("circle", fill, stroke, weight, opacity, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill, stroke=None, weight=4, opacity=None):
    return _shape("ellipse", fill, stroke, weight, opacity, cx=x, cy=y, rx=rx, ry=ry)


def rect(x, y, width, height, radius, fill, stroke=None, weight=4, opacity=None):
    return _shape("rect", fill, stroke, weight, opacity, x=x, y=y, width=width, height=height, rx=radius)


def transformed(transform, *parts):
    return f'<g transform="{transform}">\n{"".join(parts)}</g>\n'


def at(x, y, *parts, scale=1, turn=0):
    steps = [f"translate({number(x)} {number(y)})"] if x or y else []
    steps += [f"rotate({number(turn)})"] if turn else []
    steps += [f"scale({number(scale)})"] if scale != 1 else []
    return transformed(" ".join(steps), *parts) if steps else "".join(parts)


def symbol(*parts):
    """A drawing that is stored once in a file however often it is placed."""
    return '<use xlink:href="#' + _define(f'<g id="?">\n{"".join(parts)}</g>') + '"/>\n'


def around(count, *parts, start=0):
    shared = symbol(*parts)
    return "".join(shared.replace("/>", f' transform="rotate({number(start + 360 * i / count)})"/>') for i in range(count))


def mirrored(*parts, axis=0):
    return "".join(parts) + transformed(f"matrix(-1 0 0 1 {2 * axis} 0)", *parts)


def polar(radius, degrees):
    """Clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner):
    corners = (polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in corners) + "Z"


def petal(root, tip, width):
    middle = number(-(root + tip) / 2)
    return f"M0 {-root}Q{-width} {middle} 0 {-tip}Q{width} {middle} 0 {-root}Z"


def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lighter(colour, share):
    return mix(colour, "#FFFFFF", share)


def darker(colour, share):
    return mix(colour, "#000000", share)


def save(name, view_box, *parts):
    markups, ids, used = list(_definitions), {}, []

    def resolve(match):
        if match[1] not in ids:
            markup = re.sub(r"@(\d+)@", resolve, markups[int(match[1])])
            ids[match[1]] = f"d{len(used)}"
            used.append(markup.replace('id="?"', f'id="{ids[match[1]]}"') + "\n")
        return ids[match[1]]

    body = re.sub(r"@(\d+)@", resolve, "".join(parts))
    definitions = f"<defs>\n{''.join(used)}</defs>\n" if used else ""
    file = ART_FOLDER / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
                    f'baseProfile="tiny" viewBox="{view_box}" stroke-linejoin="round" stroke-linecap="round">\n'
                    f"{definitions}{body}</svg>\n")
