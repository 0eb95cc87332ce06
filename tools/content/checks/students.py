"""Proves that ordinary play leads to every skill, pitch, personality and combination."""

from collections import Counter

YEARS_IN_CLUB = 3
# Rows that the game dresses up as other people, who never join the club.
STAND_INS = {"manager", "passer", "window_figure", "opponent"}


def check_content(content):
    if "player" not in content.tables.schemas:
        return
    rows = content.tables.rows
    students = [row for row in rows("player") if row["joins"] or row["unlock"] or is_founder(row)]
    for row in rows("player"):
        if row not in students and not set(row["flags"].split()) & STAND_INS:
            content.problems.flaw(row.where, f'"{row["key"]}" never joins: give it a year to join or an unlock')
    taught_skills = {key for row in rows("training") for key in row["skills"].split()}
    inborn_skills = {row["personality"] for row in students} | {"captain"}
    reachable = {
        "personality": inborn_skills,
        "skill": taught_skills | inborn_skills,
        "pitch": {row["pitch"] for row in rows("training")} | {"straight"},
    }
    for table, keys in reachable.items():
        for row in rows(table):
            if row["key"] not in keys:
                content.problems.flaw(row.where, f'no student can come by "{row["key"]}"')
    clubs = list(personalities_by_year(students))
    for row in rows("combination"):
        if not any(Counter(row["trio"].split()) <= club for club in clubs):
            content.problems.flaw(row.where, f'the trio of "{row["key"]}" is never in the club together')


def is_founder(row):
    return "founder" in row["flags"].split()


def personalities_by_year(students):
    """Of each spring's members, leaving out the hero, who is the player's to shape, and transfers."""
    intakes = [(row.values["joins"], row["personality"]) for row in students[1:] if not row["unlock"]]
    for year in range(1, max(joins for joins, _ in intakes) + 1):
        yield Counter(personality for joins, personality in intakes if 0 <= year - joins < YEARS_IN_CLUB)
