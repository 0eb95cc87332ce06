"""The eight facings, numbered as the game numbers them."""

from enum import IntEnum


class Facing(IntEnum):
    DOWN_RIGHT, DOWN_LEFT, UP_RIGHT, UP_LEFT, DOWN, UP, LEFT, RIGHT = range(8)

    @property
    def eighths(self):
        """Eighths of a turn from facing the viewer, positive towards the screen's right."""
        return _EIGHTHS[self]

    def turned(self, eighths):
        """After turning to the figure's own left."""
        return Facing(_EIGHTHS.index((self.eighths + eighths + 3) % 8 - 3))

    def mirrored(self):
        return self.turned(-2 * self.eighths)


_EIGHTHS = (1, -1, 3, -3, 0, 4, -2, 2)
