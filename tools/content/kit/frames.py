"""The nine-patch frames that windows, plates and buttons are made of."""

from kit.canvas import Canvas, grid
from kit.palette import BLUE, SAND, WHITE, WOOD


class NinePatch:
    """A picture whose corners stay as they are while its edges and middle repeat. Call it with a size."""

    def __init__(self, canvas, left, top=None, right=None, bottom=None):
        top = left if top is None else top
        self.canvas = canvas
        self.columns = (0, left, canvas.width - (left if right is None else right), canvas.width)
        self.rows = (0, top, canvas.height - (top if bottom is None else bottom), canvas.height)

    def __call__(self, width, height):
        xs, ys = self._stretched(self.columns, width), self._stretched(self.rows, height)
        return Canvas.of(self.canvas.pixels[ys][:, xs])

    def swapped(self, swaps):
        other = NinePatch(self.canvas.swapped(swaps), 0)
        other.columns, other.rows = self.columns, self.rows
        return other

    def pieces(self):
        """The nine parts, row by row."""
        return [
            self.canvas.cropped(x, y, right - x, bottom - y).at(0, 0)
            for y, bottom in zip(self.rows, self.rows[1:])
            for x, right in zip(self.columns, self.columns[1:])
        ]

    @staticmethod
    def _stretched(marks, length):
        _, start, end, total = marks
        middle = length - start - (total - end)
        if middle < 0:
            raise ValueError(f"this frame needs at least {length - middle} pixels, not {length}")
        return [*range(start), *(start + n % (end - start) for n in range(middle)), *range(end, total)]


def _frame(rows, ramp, *margins):
    return NinePatch(grid(rows, {"0123": ramp, "abcd": SAND, "wxyz": WHITE}), *margins)


_WINDOW = """
    ..0000000..
    .033333330.
    03222222210
    0322bbb2210
    032bdddd210
    032bdddd210
    032bdddd210
    0322ddd2210
    03222222210
    .011111110.
    ..0000000..
"""

_PANEL = """
    ..000..
    .03330.
    0333330
    0333330
    0333330
    .02220.
    ..000..
"""

_PLATE = """
    .000.
    03320
    02220
    01110
    .000.
"""

_BUTTON = """
    ..00000..
    .0333330.
    03z222220
    032222220
    022222210
    012222110
    .0111110.
    ..00000..
"""

_BUTTON_PRESSED = """
    .........
    ..00000..
    .0111110.
    011111110
    011111110
    011111120
    .0222220.
    ..00000..
"""

_WELL = """
    .111.
    11112
    12223
    12223
    .333.
"""

_TITLE_BAR = """
    ..000..
    .03330.
    0322220
    0222220
    0222210
    0111110
    0000000
"""

_SIGN = """
    .0000000000.
    033333333320
    03a222222a10
    032222222210
    032222222210
    032211122210
    032222222210
    032222222210
    03a222222a10
    021111111110
    .0000000000.
"""

WINDOW = _frame(_WINDOW, BLUE, 5)  # a cream page in a blue rim; .swapped({BLUE: RED}) for another
PANEL = _frame(_PANEL, SAND, 3)  # a light card
BALLOON = _frame(_PANEL, WHITE, 3).swapped({WHITE[2]: WHITE[1]})
WOODEN_SIGN = _frame(_SIGN, WOOD, 3)


def plate(width, height, ramp=BLUE):
    """A flat label; at least 4 x 4."""
    return _frame(_PLATE, ramp, 2)(width, height)


def button(width, height, ramp=BLUE, pressed=False):
    """At least 8 x 7."""
    return _frame(_BUTTON_PRESSED if pressed else _BUTTON, ramp, 4, 3, 4, 4)(width, height)


def well(width, height, ramp=SAND):
    """A sunken field, for a number, a meter or an icon."""
    return _frame(_WELL, ramp, 2)(width, height)


def title_bar(width, height, ramp=BLUE):
    """Round above and square below, to sit on a window."""
    return _frame(_TITLE_BAR, ramp, 3)(width, height)
