"""The grown-ups who appear only in windows. Even frames face right, odd ones left."""

from kit import *
from shared.figure.faces import BLOND, GREY
from shared.figure.facing import Facing
from shared.figure.hats import cap
from shared.figure.heads import Face
from shared.figure.outfits import Outfit, suit, tracksuit
from shared.figure.poses import APPLAUSE, HIGH_TOUCH, STAND
from shared.figure.tones import GINGER, LINEN, TANNED, dark
from shared.figure.whole import figure, in_cell


def on_shadow(picture):
    picture = in_cell(picture)
    x, y = picture.origin
    return Canvas(*picture.size).ellipse(x - 7, y - 3, 14, 6, SHADOW).paste(picture, x, y).at(x, y)


def both_ways(face, outfit, pose=STAND, **how):
    return [
        on_shadow(figure(face, outfit, pose, way, **how)) for way in (Facing.DOWN_RIGHT, Facing.DOWN_LEFT)
    ]


@sheet("CHARA_ASSOCIATION")
def principal():
    face, outfit = Face("bald", GREY, "bold", "moustache", "blush"), suit(dark(WOOD), GOLD, badge=RED)
    pleased = [both_ways(face, outfit, pose, expression="GLAD") for pose in (*APPLAUSE, HIGH_TOUCH[1])]
    return sum(pleased, both_ways(face, outfit))


@sheet("CHARA_BRUNO")
def foreign_coach():
    return both_ways(Face("swept", BLOND, "bold", "grin", "shades beard", skin=TANNED), tracksuit(ORANGE))


@sheet("CHARA_ACORN")
def shopkeeper():
    apron = Outfit(PINE, PINE, LINEN, collar=LINEN, badge=GOLD, belt=SAND, shoe=WOOD)
    face = Face("curly", GINGER, "big", "smile", "blush")
    return both_ways(face, apron, hat=lambda facing: cap(facing, WOOD, SAND, GOLD))
