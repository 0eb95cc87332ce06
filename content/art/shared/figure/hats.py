"""Caps, batting helmets and catchers' masks, in the cells of the heads they sit on."""

from kit import INK, STONE, WHITE, Canvas
from shared.figure.heads import CELL, CHIN, EAR, FEATURE_COLUMNS, LEFT, TOP, WIDTH, dot, ring_place

CROWN_INSET = {-1: 3, 0: 1, 1: 0, 2: 0, 3: 0, 4: 0}  # by row
PEAK = {0: (1, 12), 1: (4, 12), 2: (8, 9), 3: (13, 3)}  # by eighths of a turn: first column, width


def cap(facing, crown, peak, badge=WHITE):
    cell, turn = _crown(facing, crown, badge)
    _draw_peak(cell, turn, peak)
    for column in range(WIDTH):
        if ring_place(column, turn) > 13:
            dot(cell, column, 4, crown[0])
    return _finished(cell, facing, crown)


def helmet(facing, crown, badge=WHITE):
    cell, turn = _crown(facing, crown, badge)
    for column in range(WIDTH):
        place = ring_place(column, turn)
        bottom = 5 if place < 5 else 10 if place <= EAR + 1 else 8
        for row in range(5, bottom):
            dot(cell, column, row, crown[0 if (place, row) == (EAR, 7) else 1 if row == bottom - 1 else 2])
    _draw_peak(cell, turn, crown)
    cell = _finished(cell, facing, crown)
    return cell.rect(LEFT + 2, TOP + 1, 2, 1, WHITE[3]).rect(LEFT + 3, TOP, 2, 1, WHITE[3])


def catchers_mask(facing, crown):
    cell, turn = _crown(facing, crown, None)
    for column in range(WIDTH):
        place = ring_place(column, turn)
        for row in range(4, 11 if place in (5, 6) else 6 if place > 6 else 5):
            dot(cell, column, row, INK[2] if place > 4 else crown[1])
    cell = _finished(cell, facing, crown)
    if turn in FEATURE_COLUMNS:
        cage = Canvas(*CELL).at(*cell.origin)
        front = [column for column in range(WIDTH) if ring_place(column, turn) < 5]
        left, width = LEFT + front[0], len(front) + (turn > 0)
        cage.box(left, TOP + 5, width, 5, STONE[1]).box(left + 1, TOP + 9, width - 2, 3, STONE[0])
        cage.rect(left, TOP + 5, width, 1, STONE[3]).rect(left, TOP + 9, width, 1, STONE[2])
        cell.paste(cage.flipped() if facing.eighths < 0 else cage, *cell.origin)
    return cell


def _crown(facing, crown, badge):
    cell, turn = Canvas(*CELL).at(LEFT + WIDTH // 2, CHIN), abs(facing.eighths)
    for row, inset in CROWN_INSET.items():
        cell.rect(LEFT + inset, TOP + row, WIDTH - 2 * inset, 1, crown[1 if row == 4 else 2])
    for column in range(WIDTH):
        if badge and ring_place(column, turn) == 0:
            cell.rect(LEFT + column, TOP + 1, 1, 2, badge[3])
    return cell, turn


def _draw_peak(cell, turn, peak):
    if turn in PEAK:
        first, width = PEAK[turn]
        cell.rect(LEFT + first, TOP + 4, width, 1, peak[1])
        if turn < 3:
            cell.rect(LEFT + first + 1, TOP + 3, width - 2, 1, peak[3])


def _finished(cell, facing, crown):
    cell = cell.flipped() if facing.eighths < 0 else cell
    for column, row in ((1, 2), (1, 1), (2, 1), (2, 0), (3, 0), (4, 0), (4, -1), (5, -1)):
        if cell.pixels[TOP + row, LEFT + column] == crown[2]:
            dot(cell, column, row, crown[3])
    return cell.outlined(crown[0], grow=False)
