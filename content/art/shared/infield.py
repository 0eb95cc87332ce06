"""The soil of a ball park. Its tiles and the pieces laid over the diamond must agree."""

from kit import SAND, speckled

SOIL = speckled(SAND, 0.08, base=1)
