"""Names for the numbers that several tables share."""

POINTS = ["study", "sports", "play", "nature"]
COST_TYPES = ["money", *POINTS]
LEVEL_KINDS = "batter pitcher catcher infield outfield".split()
STATS = "stamina meet power speed ball_speed control break_ball clever".split()
GENDERS = ["boy", "girl"]
SEASONS = "spring summer autumn winter".split()
MONTH_NAMES = "january february march april may june july august september october november december".split()
MENUS = """
    tournament dormitory build activity sponsor office shop training line_up facility_item corners
    player_item recommended_line_up formations
""".split()
ITEM_TYPES = """
    sweets fruit snack meal drink goods1 goods2 goods3 goods4 gear1 gear2 gear3 other
""".split()
