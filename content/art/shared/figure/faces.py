"""Who looks like what. The names are those of content/index/rodovovi_head.tsv."""

from kit import BLUE, GOLD, GRASS, INK, ORANGE, PINE, PINK, PURPLE, RED, SAND, SKY, STONE, WHITE, WOOD
from shared.figure.heads import Face
from shared.figure.tones import BLACK, BROWN_SKIN, CHARCOAL, GINGER, TANNED, dark

BROWN = WOOD[0], WOOD[0], WOOD[1], WOOD[2]
CHESTNUT, BLOND, FLAXEN, GREY, SNOW = WOOD, GOLD, SAND, STONE, WHITE
MIDNIGHT = INK[0], BLUE[0], BLUE[1], BLUE[2]
AUBURN, MOSS, PLUM = dark(RED), dark(PINE), dark(PURPLE)

BOYS = [
    Face("spiky", BROWN, "keen", "smile"),
    Face("crew", BLACK, "round", "small"),
    Face("buzz", CHARCOAL, "bold", "firm"),
    Face("tousled", CHESTNUT, "big", "grin"),
    Face("parted", MIDNIGHT, "dot", "small", "glasses", INK),
    Face("curtains", BROWN, "sleepy", "smirk"),
    Face("bowl", BLACK, "dot", "smile", "blush"),
    Face("spiky", BLOND, "keen", "grin", skin=TANNED),
    Face("curly", GINGER, "round", "smile", "freckles"),
    Face("flat_top", BLACK, "narrow", "firm", skin=TANNED),
    Face("shaggy", MIDNIGHT, "sleepy", "small"),
    Face("swept", BROWN, "bold", "smirk"),
    Face("tousled", BLACK, "keen", "firm", "headband"),
    Face("buzz", STONE, "dot", "grin", "plaster"),
    Face("parted", FLAXEN, "big", "smile"),
    Face("crew", AUBURN, "keen", "smirk"),
    Face("bowl", CHESTNUT, "dot", "small", "glasses", PINE),
    Face("curly", BLACK, "round", "grin", skin=BROWN_SKIN),
    Face("curtains", GREY, "keen", "small"),
    Face("swept", BLACK, "gentle", "smile"),
    Face("shaggy", CHESTNUT, "round", "smile", "freckles"),
    Face("spiky", BLACK, "bold", "grin", "plaster", skin=TANNED),
    Face("crew", MOSS, "narrow", "smile"),
    Face("flat_top", BROWN, "bold", "small", "blush"),
    Face("tousled", ORANGE, "round", "smirk"),
    Face("parted", BLACK, "keen", "firm"),
    Face("buzz", BLACK, "gentle", "smile", skin=BROWN_SKIN),
    Face("curtains", BLOND, "big", "smirk"),
    Face("spiky", RED, "keen", "grin", "headband", WHITE),
    Face("shaggy", PLUM, "dot", "firm", "glasses", STONE),
    Face("crew", CHESTNUT, "gentle", "small", "blush"),
    Face("tousled", SNOW, "sleepy", "firm"),
]

GIRLS = [
    Face("ponytail", BROWN, "lashes", "smile", "blush"),
    Face("bob", BLACK, "bright", "lips", "blush hairpin"),
    Face("pigtails", CHESTNUT, "big", "smile", "blush", PINK),
    Face("long", MIDNIGHT, "lashes", "lips"),
    Face("pixie", GINGER, "bright", "grin", "freckles"),
    Face("braids", BROWN, "dot", "lips", "glasses"),
    Face("wavy", BLOND, "lashes", "lips", "blush hairpin", SKY),
    Face("side_tail", AUBURN, "bright", "smirk", "blush", GOLD),
    Face("bun", BLACK, "lashes", "smile", skin=TANNED),
    Face("bob", CHESTNUT, "big", "smile", "blush headband", GRASS),
    Face("pigtails", BLACK, "bright", "grin", "", GOLD, BROWN_SKIN),
    Face("long", FLAXEN, "sleepy", "lips", "blush"),
    Face("ponytail", BLACK, "bright", "small", "", WHITE),
    Face("wavy", PLUM, "big", "smile", "blush"),
    Face("pixie", MIDNIGHT, "lashes", "smirk", "hairpin", GOLD),
    Face("side_tail", PINK, "big", "smile", "blush", WHITE),
]

FACES = {
    **{f"BOY{number:02}": face for number, face in enumerate(BOYS)},
    **{f"GIRL{number:02}": face for number, face in enumerate(GIRLS)},
    "COACH_MAN": Face("swept", CHARCOAL, "bold", "moustache", skin=TANNED),
    "COACH_WOMAN": Face("bun", BROWN, "bright", "lips", "hairpin", SKY),
    "MANAGER_GIRL0": Face("bob", CHESTNUT, "lashes", "smile", "blush hairpin"),
    "MANAGER_GIRL1": Face("ponytail", MIDNIGHT, "big", "smile", "blush", GOLD),
    "MANAGER_GIRL2": Face("braids", BLACK, "bright", "lips", "blush", PINK),
    "MANAGER_GIRL3": Face("wavy", GINGER, "lashes", "grin", "blush"),
    "MANAGER_GIRL4": Face("long", BROWN, "dot", "smile", "glasses", PINK),
    "MANAGER_GIRL5": Face("pigtails", BLOND, "lashes", "smile", "blush", BLUE),
    "MANAGER_BOY0": Face("parted", BROWN, "dot", "smile", "glasses", BLUE),
    "MANAGER_BOY1": Face("bowl", FLAXEN, "big", "smile", "blush"),
    "SPECIAL_REBEL": Face("quiff", BLACK, "keen", "smirk", "plaster"),
    "SPECIAL_DANCER": Face("afro", BROWN, "round", "grin", "shades", skin=TANNED),
    "SPECIAL_SAMURAI": Face("topknot", BLACK, "keen", "firm", "", WHITE),
    "SPECIAL_MONK": Face("bald", (STONE[0], STONE[2], STONE[3], WHITE[3]), "narrow", "smile", "blush"),
    "SPECIAL_PRINCE": Face("wavy", BLOND, "keen", "grin"),
    "SPECIAL_IDOL": Face("pigtails", SKY, "lashes", "grin", "blush hairpin", PINK),
}

UMPIRE_FACES = [
    Face("crew", CHARCOAL, "bold", "firm"),
    Face("crew", BROWN, "dot", "small", "beard"),
    Face("buzz", BLACK, "keen", "small", skin=TANNED),
    Face("parted", GREY, "dot", "firm", "glasses", INK),
]
