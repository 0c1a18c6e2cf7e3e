"""The SVG document, kept to what Qt draws: paths, plain shapes, gradients and one `use`."""

WIDTH = 1440
HEIGHT = 2400
HORIZON = 1440


def number(value):
    return f"{round(value, 1) + 0.0:g}"


def path_data(segments):
    """Writes (command, points) pairs with relative coordinates, which halves a file's size."""
    parts = []
    here = start = (0, 0)
    for command, points in segments:
        if command == "Z":
            parts.append("z")
            here = start
            continue
        points = [(round(x, 1), round(y, 1)) for x, y in points]
        steps = [number(value) for x, y in points for value in (x - here[0], y - here[1])]
        if command == "L" and steps[1] == "0":
            parts.append("h" + steps[0])
        elif command == "L" and steps[0] == "0":
            parts.append("v" + steps[1])
        else:
            parts.append(command.lower() + " ".join(steps).replace(" -", "-"))
        here = points[-1]
        if command == "M":
            start = here
    return "".join(parts)


class Document:
    def __init__(self):
        self._gradients = {}
        self._body = []

    def add(self, element):
        self._body.append(element)

    def gradient(self, stops, direction="down"):
        """A fill that runs "down", "across" or "outward" through (offset, colour, opacity) stops."""
        name = self._gradients.setdefault((direction, tuple(stops)), f"g{len(self._gradients)}")
        return f"url(#{name})"

    def mark(self):
        return len(self._body)

    def group_since(self, mark, name):
        self._body.insert(mark, f'<g id="{name}">')
        self._body.append("</g>")

    def text(self):
        head = (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}" fill-rule="nonzero" stroke-linecap="round" '
            'stroke-linejoin="round">'
        )
        gradients = [_gradient(name, *key) for key, name in self._gradients.items()]
        return "\n".join([head, "<defs>", *gradients, "</defs>", *self._body, "</svg>\n"])


def _gradient(name, direction, stops):
    tag, geometry = {
        "down": ("linearGradient", 'x1="0" y1="0" x2="0" y2="1"'),
        "across": ("linearGradient", 'x1="0" y1="0" x2="1" y2="0"'),
        "outward": ("radialGradient", 'cx=".5" cy=".5" r=".5"'),
    }[direction]
    body = ""
    for offset, colour, opacity in stops:
        clear = f' stop-opacity="{opacity:g}"' if opacity < 1 else ""
        body += f'<stop offset="{offset:g}" stop-color="{colour}"{clear}/>'
    return f'<{tag} id="{name}" {geometry}>{body}</{tag}>'
