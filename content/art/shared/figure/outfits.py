"""What people wear. The names are those of the body packs' indexes."""

from typing import NamedTuple

from kit import BLUE, GOLD, GRASS, INK, ORANGE, PINE, PINK, PURPLE, RED, SAND, SKY, STONE, WHITE, WOOD
from shared.figure import body
from shared.figure.tones import BLACK, CHARCOAL, FAIR, LINEN, NAVY, dark, pale


class Outfit(NamedTuple):
    """A garment left out is cut from the same cloth as the one above it."""

    shirt: tuple
    trousers: tuple
    sleeve: tuple = None
    forearm: tuple = None
    collar: tuple = None
    placket: tuple = None
    badge: tuple = None
    number: tuple = None
    belt: tuple = None
    sock: tuple = None
    shoe: tuple = BLACK
    skirt: bool = False

    def on(self, picture):
        """A rendered body, or a sheet of them, in these clothes."""
        sleeve = self.sleeve or self.shirt
        cloths = {
            body.SHIRT: self.shirt,
            body.SLEEVE: sleeve,
            body.FOREARM: self.forearm or sleeve,
            body.HAND: FAIR,
            body.COLLAR: self.collar or self.shirt,
            body.PLACKET: self.placket or self.shirt,
            body.BADGE: self.badge or self.shirt,
            body.NUMBER: self.number or self.shirt,
            body.BELT: self.belt or self.trousers,
            body.TROUSERS: self.trousers,
            body.SOCK: self.sock or self.trousers,
            body.SHOE: self.shoe,
        }
        return picture.swapped(cloths)


class Uniform(NamedTuple):
    shirt: tuple
    trim: tuple
    cap: tuple
    peak: tuple
    badge: tuple = WHITE
    trousers: tuple = LINEN

    @property
    def outfit(self):
        trim, marks = self.trim, self.cap if self.shirt is LINEN else self.badge
        return Outfit(
            self.shirt,
            self.trousers,
            None,
            trim,
            trim,
            None,
            marks,
            marks,
            BLACK,
            self.trousers,
            dark(self.cap),
        )


UNIFORMS = {
    "SKY": Uniform(SKY, BLUE, SKY, BLUE),
    "RED": Uniform(RED, dark(RED), RED, RED),
    "BLACK": Uniform(CHARCOAL, GOLD, CHARCOAL, CHARCOAL, GOLD),
    "WHITE": Uniform(LINEN, NAVY, WHITE, BLUE, (*BLUE[:3], BLUE[1])),
    "GREEN": Uniform(PINE, GOLD, PINE, PINE),
    "BLUE": Uniform(BLUE, NAVY, BLUE, BLUE),
    "ORANGE": Uniform(ORANGE, BLACK, ORANGE, CHARCOAL),
    "PINK": Uniform(PINK, dark(PINK), PINK, WHITE),
    "SPARE": Uniform(STONE, dark(RED), STONE, dark(RED), trousers=STONE),
    "PURPLE": Uniform(PURPLE, dark(PURPLE), PURPLE, GOLD, GOLD),
    "YELLOW": Uniform(GOLD, PINE, GOLD, PINE),
    "NAVY": Uniform(LINEN, RED, dark(BLUE), RED),
    "MAROON": Uniform(pale(SAND), dark(RED), dark(RED), dark(RED), GOLD, pale(SAND)),
    "LIME": Uniform(GRASS, BLACK, GRASS, CHARCOAL, trousers=STONE),
    "BROWN": Uniform(WOOD, ORANGE, dark(WOOD), ORANGE, GOLD, pale(SAND)),
    "ROYAL": Uniform(BLACK, RED, BLACK, GOLD, GOLD, CHARCOAL),
}

# One colour for each school year.
PRACTICE_WEAR = {
    f"PRACTICE_{name}": Outfit(LINEN, LINEN, ramp, ramp, ramp, number=ramp, belt=dark(ramp), sock=ramp)
    for name, ramp in (("BLUE", BLUE), ("RED", RED), ("GREEN", PINE))
}


def tracksuit(ramp, **changes):
    return Outfit(ramp, dark(ramp), collar=LINEN, badge=LINEN, belt=ramp, shoe=LINEN)._replace(**changes)


def suit(cloth, tie, **changes):
    return Outfit(cloth, cloth, collar=LINEN, placket=tie, shoe=dark(WOOD))._replace(**changes)


def sailor(blouse, collar, **changes):
    return Outfit(blouse, NAVY, collar=collar, placket=RED, sock=FAIR, shoe=dark(WOOD), skirt=True, **changes)


PLAIN_CLOTHES = {
    "BOY_WINTER": Outfit(dark(BLUE), CHARCOAL, collar=LINEN, placket=RED, badge=GOLD, belt=dark(BLUE)),
    "BOY_SUMMER": Outfit(LINEN, CHARCOAL, forearm=FAIR, placket=BLUE, belt=BLACK),
    "GIRL_WINTER": sailor(dark(BLUE), LINEN, number=LINEN)._replace(trousers=dark(RED)),
    "GIRL_SUMMER": sailor(LINEN, BLUE, forearm=FAIR, number=BLUE),
    "MANAGER_BOY": tracksuit(PINE),
    "MANAGER_GIRL": tracksuit(RED),
    "COACH_MAN": tracksuit(dark(BLUE), sleeve=LINEN, trousers=STONE, badge=GOLD, shoe=BLACK),
    "COACH_WOMAN": tracksuit(PURPLE, sleeve=LINEN, badge=GOLD),
    "SPECIAL_REBEL": Outfit(BLACK, BLACK, placket=RED, collar=RED, number=GOLD),
    "SPECIAL_DANCER": suit(LINEN, PURPLE, collar=GOLD, belt=GOLD),
    "SPECIAL_SAMURAI": Outfit(LINEN, NAVY, collar=NAVY, belt=RED, shoe=SAND),
    "SPECIAL_MONK": Outfit(ORANGE, ORANGE, sleeve=BLACK, collar=LINEN, belt=dark(WOOD), shoe=SAND),
    "SPECIAL_PRINCE": suit(RED, GOLD, trousers=LINEN, belt=GOLD, badge=GOLD),
    "SPECIAL_IDOL": sailor(PINK, LINEN, forearm=FAIR)._replace(trousers=pale(PINK), shoe=LINEN),
}

UMPIRE = Outfit(pale(SKY), STONE, forearm=FAIR, collar=NAVY, badge=INK, belt=BLACK)

GLOVES = {"TAN": WOOD, "YELLOW": GOLD, "BLACK": CHARCOAL, "RED": dark(RED), "BLUE": dark(BLUE)}
BATS = {"WOOD": SAND, "GOLD": GOLD, "BLACK": CHARCOAL, "RED": RED, "SILVER": STONE}
