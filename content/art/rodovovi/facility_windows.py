"""The tabs, cells, plates and marks of the build menu, the item grids, the skill lists and the shops."""

from kit import *

# In the order of the skills' styles.
SKILL_RAMPS = (RED, BLUE, PINE, ORANGE, PURPLE, GOLD, PINK, SKY, WOOD)

STAR = "...#...\n...#...\n#######\n.#####.\n..###..\n.##.##.\n.#...#."
ARROW = "...#...\n..###..\n.#####.\n#######\n..###..\n..###..\n..###.."


def card(width, height, edge, face, radius=3):
    return Canvas(width, height).rect(0, 0, width, height, edge, radius).rect(1, 1, width - 2, height - 2, face, radius - 1)


@image("SUBJECT_BAR")
def subject_bar():
    """Stretched between caps six pixels wide."""
    return card(48, 16, BLUE[0], BLUE[2]).rect(3, 1, 42, 1, BLUE[3]).rect(2, 14, 44, 1, BLUE[1])


@sheet("BUILD_TAB")
def build_tabs():
    def tab(top, ramp):
        face = card(35, 25, ramp[0], ramp[2], 4).rect(4, 1, 27, 1, ramp[3]).rect(33, 4, 1, 21, ramp[1])
        return Canvas(35, 21).paste(face, 0, top).rect(0, 20, 35, 1, ramp[0])

    return [tab(3, BLUE), tab(0, GOLD)]


@image("ITEM_CELL")
def item_cell():
    return card(55, 43, SKY[1], WHITE[3]).ellipse(16, 30, 24, 7, SKY[3]).cropped(0, 0, 55, 41)


@image("SHOP_CELL")
def shop_cell():
    """A shelf, with the price on its front edge."""
    return card(58, 57, WOOD[1], SAND[3]).rect(1, 41, 56, 2, WOOD[3]).rect(1, 43, 56, 13, WOOD[2]).rect(1, 55, 56, 1, WOOD[1])


@sheet("ITEM_COUNT_SIGN")
def count_signs():
    def sign(ramp):
        return Canvas(11, 11).rect(0, 0, 11, 11, ramp[2], 3).bevelled().rect(2, 5, 7, 1, WHITE[3])

    return [sign(BLUE).outlined().at(0, 0), sign(RED).rect(5, 2, 1, 7, WHITE[3]).outlined().at(0, 0)]


add_sheet("RAISE_ARROW", [mask(ARROW, ramp[2]).bevelled().outlined().at(0, 0) for ramp in (GRASS, ORANGE, RED)])
add_sheet("SKILL_STAR", [mask(STAR, WHITE[1]), mask(STAR, ORANGE[2]).paste(mask(STAR, GOLD[2]).cropped(0, 0, 4, 4))])
add_image("RECOVERY_MARK", card(9, 9, PINE[0], PINE[2], 2).rect(2, 4, 5, 1, WHITE[3]).rect(4, 2, 1, 5, WHITE[3]))
add_image("CHOSEN_MARK", Canvas(9, 8).lines([(0, 3), (2, 5), (7, 0)], RED[2], 2).outlined(WHITE[3]))
add_image("YIELD_PLATE", card(20, 20, GOLD[1], SAND[3], 4))
add_image("PERSONALITY_PLATE", card(130, 38, PINE[0], PINE[2]).rect(3, 1, 124, 1, PINE[3]).rect(2, 19, 126, 17, WHITE[3], 2))


@sheet("SKILL_PLATE")
def skill_plates():
    """The locked slot, then each style plain and highlighted."""
    def row(ramp, highlighted):
        plate = card(217, 21, ORANGE[1] if highlighted else ramp[1], GOLD[3] if highlighted else WHITE[2], 4)
        plate.rect(2, 2, 213, 17, WHITE[3], 2).rect(2, 2, 22, 17, ramp[3], 2)
        return plate.polygon([(22, 2), (30, 2), (24, 19), (22, 19)], ramp[3]).line(29, 2, 24, 18, ramp[2])

    return [card(217, 21, STONE[0], STONE[1], 4)] + [row(ramp, lit) for ramp in SKILL_RAMPS for lit in (False, True)]


def balloon(width, height):
    """With its tail on the left."""
    middle = height // 2
    body = Canvas(width, height).rect(5, 1, width - 6, height - 2, WHITE[3], 3)
    return body.polygon([(1, middle + 0.5), (6, middle - 3), (6, middle + 4)], WHITE[3]).outlined(BLUE[1], grow=False)


add_image("KEEPER_BALLOON", balloon(40, 17))
add_image("RECOMMEND_BALLOON", balloon(49, 13))
