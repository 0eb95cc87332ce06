"""A sheet whose cells the tables find by name."""

from kit import *


class IconSheet:
    """Use as a decorator: the function draws on a blank canvas, and gives the cell its own name."""

    def __init__(self, width, height):
        self.size = width, height
        self.cells = {}

    def __call__(self, draw):
        self.add(draw.__name__, draw(Canvas(self.size[0] - 2, self.size[1] - 2)))
        return draw

    def add(self, name, canvas):
        self.cells[name] = canvas.outlined()

    def publish(self, picture, names, columns=None):
        add_image(picture, row_of(list(self.cells.values()), columns, self.size))
        export(names, list(self.cells))
