"""What a skill can do. The game's rules know each effect by its number."""


def _numbered(first, names):
    return {name: first + place for place, name in enumerate(names.split())}


# {group: {effect: number}}; the groups are in the game's order.
EFFECT_GROUPS = {
    "stat": {"captain": 0, "stat": 1},
    "batter": _numbered(
        10,
        """hits_machine bunt_craftsman home_run_batter comeback_home_run full_bases batting_eye
        versus_right_pitcher versus_left_pitcher clutch intimidating""",
    ),
    "defence": _numbered(30, "strong_throw footwork craftsman"),
    "runner": _numbered(50, "steals"),
    "pitcher": _numbered(
        70,
        """strong_arm precision magician strikeouts pinch versus_right_batter versus_left_batter rhythm
        wild two_way""",
    ),
    "charge": _numbered(100, "home_crowd"),
    "support": {},
    "tricky": {},
    "personality": _numbered(
        200,
        """training_gains item_gains team_batting recovery match_experience activity_prizes clever_gains
        takes_balls batting_in_chance nerves_in_chance empty_handed batting_behind trophy_fans trophy_assist
        trophy_fame bunting power_gains steal_delay fielding_delay home_runs running free_swinging
        pitching_gains speed_gains meet_gains""",
    ),
}
EFFECTS = {name: number for group in EFFECT_GROUPS.values() for name, number in group.items()}
