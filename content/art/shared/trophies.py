"""A two-handled cup."""

from kit import WOOD, Canvas


def cup(height, ramp):
    """About as wide as it is tall, and outlined on top of that."""
    width = height | 1
    handle, bowl, base = max(width // 6, 2), height * 3 // 5, max(height // 6, 2)
    canvas = Canvas(width, height)
    for x in (0, width - 2 * handle - 1):
        canvas.box(x, 1, 2 * handle + 1, bowl // 2 + 1, ramp[1])
    stem = 1 if height < 16 else 3
    canvas.rect((width - stem) // 2, bowl - 1, stem, height - bowl, ramp[1])
    canvas.ellipse(handle, -bowl, width - 2 * handle, 2 * bowl, ramp[1])
    canvas.ellipse(handle, -bowl, width - 2 * handle - 1 - stem // 2, 2 * bowl - 1, ramp[2])
    canvas.rect(handle, 0, width - 2 * handle, 1, ramp[3]).rect(handle + 2, 2, 1 + stem // 2, bowl // 2 - 1, ramp[3])
    canvas.rect(handle + 2, height - base - 1, width - 2 * handle - 4, 1, ramp[2])
    canvas.rect(handle + 1, height - base, width - 2 * handle - 2, base, WOOD[1])
    if base > 2:
        canvas.rect(width // 2 - 2, height - base + 1, 5, base - 2, ramp[3])
    return canvas.outlined()
