"""A whole figure in one picture, for people whom the game does not put together from parts."""

from kit import Canvas
from shared.figure.body import FEET, SIZE, render
from shared.figure.heads import head


def figure(face, outfit, pose, facing, expression=None, hat=None, held=None):
    """With its origin between the feet. `hat` is a function of the facing, `held` a picture for each hand."""
    rendering = render(pose, facing, outfit.skirt)
    top = head(face, rendering.head_facing, expression or pose.face)
    if hat:
        top.paste(hat(rendering.head_facing), *top.origin)
    layers = [(outfit.on(rendering.body), (0, 0)), (top, rendering.chin)]
    if rendering.over_head:
        layers.reverse()
    if held:
        in_hands = [(held, hand) for hand in rendering.hands]
        layers = layers + in_hands if rendering.over_head else in_hands + layers
    canvas = Canvas(*SIZE)
    for picture, (x, y) in layers:
        canvas.paste(picture, FEET[0] + x, FEET[1] + y)
    return canvas.at(*FEET)


def in_cell(picture, width=30, height=30, below=3):
    """Cut to one size, so that pictures can share an animation."""
    return picture.cropped(picture.origin[0] - width // 2, picture.origin[1] + below - height, width, height)
