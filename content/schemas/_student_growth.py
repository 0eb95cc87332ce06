"""How a student's stats, levels and pitches follow from `potential` and from what they are `good` and
`bad` at. The chances are seeded by the row's key, so a student is the same in every build."""

from random import Random

from _terms import LEVEL_KINDS, STATS

GOOD, NORMAL, BAD = range(3)
APTITUDE_WEIGHTS = {GOOD: 1.0, NORMAL: 0.4, BAD: 0.01}
STAT_APTITUDE_SHARE = 0.3
# What each of LEVEL_KINDS asks of each of STATS.
STAT_DEMANDS = [
    [0.1, 0.5, 0.5, 0.3, 0, 0, 0, 0.05],
    [0.2, 0.05, 0.05, 0.1, 0.5, 0.5, 0.5, 0.1],
    [0, 0.1, 0.3, 0, 0.05, 0, 0, 0.3],
    [0.1, 0.2, 0.1, 0.2, 0.05, 0.1, 0, 0.05],
    [0.1, 0.1, 0.2, 0.2, 0.1, 0.05, 0, 0.05],
]
CLEVER, BREAK_BALL = STATS.index("clever"), STATS.index("break_ball")

RANK_E, RANK_D = 30, 80
# A founding member's starting stats, as (least, most), that suit their place in the batting order.
SEASONED_STATS = {
    1: {"meet": (RANK_E, RANK_E + 9), "power": (12, 18), "speed": (RANK_E + 15, RANK_E + 24)},
    3: {"meet": (RANK_D, RANK_D + 9), "power": (RANK_E + 15, RANK_E + 24)},
    5: {"power": (RANK_D, RANK_D + 9)},
    6: {"meet": (12, 18), "power": (12, 18), "speed": (RANK_E, RANK_E + 9)},
}
CLEAN_UP, CLEAN_UP_BONUS = 4, (3, 7)
# The smarts that each later intake brings beyond the first year's, per year: the school's study level, and with
# it the pass mark of the term tests, rises year by year, and a school that studies draws pupils who keep up.
INTAKE_SMARTS_PER_YEAR = 110

LEVEL_WEIGHTS = [60, 10, 10, 10, 10]
LEVEL_APTITUDE_WEIGHTS = {GOOD: 50, NORMAL: 20, BAD: 0}
# The break at level 30 from which a student arrives knowing each pitch.
PITCH_THRESHOLDS = {"curve": 100, "slider": 300, "fork": 500, "shoot": 700, "sinker": 900, "cutter": 1100}


def aptitudes(row, names):
    good, bad = row["good"].split(), row["bad"].split()
    return [GOOD if name in good else BAD if name in bad else NORMAL for name in names]


def full_grown_stats(row):
    """At level 30, with a later intake's smarts raised as far as its start."""
    stats = grown_from_potential(row)
    stats[CLEVER] += intake_smarts(row)
    return stats


def grown_from_potential(row):
    """They average the potential, but that nobody's smarts stay under 300."""
    kinds = [APTITUDE_WEIGHTS[aptitude] for aptitude in aptitudes(row, LEVEL_KINDS)]
    shares = [
        sum(weight * demands[stat] for weight, demands in zip(kinds, STAT_DEMANDS))
        + STAT_APTITUDE_SHARE * APTITUDE_WEIGHTS[aptitude]
        for stat, aptitude in enumerate(aptitudes(row, STATS))
    ]
    stats = [int(row.values["potential"] * share * len(STATS) / sum(shares)) for share in shares]
    stats[CLEVER] = 300 + min(stats[CLEVER], 1100) * 900 // 1100
    return stats


def intake_smarts(row):
    return INTAKE_SMARTS_PER_YEAR * max(row.values["joins"] - 1, 0)


def starting_stats(row, founder, batting_place):
    """A few percent of the full-grown stats: fewest for the beginners who make up the first nine. Later intakes
    bring more smarts."""
    chance = Random(f"{row['key']} stats")
    low, high = (1, 3) if batting_place and not founder else (3, 7)
    stats = [chance.randint(top * low // 100, top * high // 100) for top in grown_from_potential(row)]
    stats[CLEVER] += intake_smarts(row)
    if founder and batting_place == CLEAN_UP:
        return [stat + chance.randint(*CLEAN_UP_BONUS) for stat in stats]
    seasoned = SEASONED_STATS.get(batting_place, {}) if founder else {}
    return [chance.randint(*seasoned[name]) if name in seasoned else stat for name, stat in zip(STATS, stats)]


def starting_levels(row, batting_place):
    """The first nine start at level 1; the others bring up to 50 levels, by their potential."""
    extra = 0 if batting_place else (row.values["potential"] - 300) * 50 // 700
    weights = [base + LEVEL_APTITUDE_WEIGHTS[a] for base, a in zip(LEVEL_WEIGHTS, aptitudes(row, LEVEL_KINDS))]
    picks = Random(f"{row['key']} levels").choices(LEVEL_KINDS, weights, k=extra)
    return [1 + picks.count(kind) for kind in LEVEL_KINDS]


def starting_pitches(row, batting_place):
    """The first nine know the curve at most."""
    known = [name for name, least in PITCH_THRESHOLDS.items() if full_grown_stats(row)[BREAK_BALL] >= least]
    return known[:1] if batting_place else known
