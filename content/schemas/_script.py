"""The script language of table cells: `Conditions` and `Commands`. docs/scripts.md lists every word."""

from _links import EventLink, Link
from _terms import COST_TYPES, MENUS, MONTH_NAMES, POINTS, SEASONS
from schema import *

__all__ = ["Conditions", "Commands", "Month", "OPCODES", "PRIZES", "TERMS"]

FIRST_ARGUMENT = -(2**31)
ARGUMENT_COUNT = 100


class Month(Enum):
    """A month by its name; January is 1."""

    def __init__(self, name=None, default=None):
        super().__init__(name, {month: number for number, month in enumerate(MONTH_NAMES, 1)}, default)


class Optional:
    """The last argument of a word, when it may be left off."""

    def __init__(self, kind):
        self.kind = kind


EVENT, TALK, TOURNAMENT, AREA = EventLink(), Link(table="talk"), Link(table="tournament"), Link(table="area")
MENU, POINT, COUNT, HOUR = Enum(values=MENUS), Enum(values=POINTS), Int(low=0), Int(low=0, high=23)


def _range(kind):
    return kind, Optional(kind)


# {word: (number, kind of each argument...)}
TERMS = {
    "never": (0,),
    "money": (1, *_range(Int())),
    "ran": (2, EVENT),
    "year": (3, *_range(Int(low=1))),
    "months": (4, *_range(Month())),
    "month": (5, Month()),
    "week": (6, *_range(Int(low=1, high=4))),
    "hour": (7, *_range(HOUR)),
    "minute": (8, *_range(Int(low=0, high=59))),
    "extended": (9, Link(table="extension")),
    "fans": (10, COUNT),
    "assist": (11, COUNT),
    "fame": (12, COUNT),
    "fame_in": (13, AREA, COUNT),
    "fame_reaches": (14, AREA, COUNT),
    "wins": (15, COUNT),
    "losses": (16, COUNT),
    "won": (17, TOURNAMENT),
    "played": (18, TOURNAMENT, COUNT),
    "matches": (19, COUNT),
    "semesters": (20, COUNT),
    "built": (21, Link(table="facility")),
    "bonus_items": (22, COUNT),
    "area_rank": (23, Int(low=1)),
    "national_rank": (24, Int(low=1)),
    "retirements": (25, COUNT),
    "extensions": (26, COUNT),
    "season": (27, Enum(values=SEASONS)),
    "something_to_build": (28,),
    "office_has_goods": (29,),
    "office_shop_open": (30,),
    "members": (31, COUNT),
    "recent_matches": (32, COUNT),
    "recent_average": (33, COUNT),
    "recent_runs": (34, COUNT),
    "recent_home_runs": (35, COUNT),
    "energy": (36, COUNT),
    "recent_items": (37, COUNT),
    "recent_trainings": (38, COUNT),
    "executed": (39, EVENT),
    "trainings": (40, COUNT),
    "items_used": (41, COUNT),
    "negotiations": (42, COUNT),
    "open_sponsors": (43, COUNT),
    "menu": (44, MENU),
    "lacked": (45, Enum(values=COST_TYPES), COUNT),
}
# The game reads the sign of a term only for these; for a student's own terms it means "at most".
SIGNS = {"not": {0, 1, 2, 3, 4, 6, 7, 8}, "at_most": set(range(32, 39))}

PRIZES = {
    "item": (0, Link(table="item")),
    "points": (1, POINT, Int(low=1)),
    "facility": (2, Link(table="facility")),
    "opponent": (3, TOURNAMENT),
    "sponsor": (4, Link(table="sponsor")),
    "activity": (5, Link(table="activity")),
    "student": (6, Link(table="player")),
    "extension_permit": (7, Int(default=0)),
    "relocation": (8, Int(default=0)),
    "money": (9, Int(low=1)),
    "training": (10, Link(table="training")),
    "button": (11, Enum(values="recommended_line_up formations")),
}

COMMANDS = {
    "money": (0, Int()),
    "run": (1, EVENT),
    "talk": (2, TALK),
    "talk_team": (3, TALK, Link(table="team")),
    "talk_opponent": (4, TALK, TOURNAMENT),
    "news": (5, Link(table="news")),
    "message": (6, Link(table="event_message")),
    "delay": (7, COUNT, Optional(HOUR)),
    "wait": (8, COUNT),
    "flag_on": (9, COUNT),
    "flag_off": (10, COUNT),
    "enter": (11, TOURNAMENT, Month(), HOUR),
    "joining_ceremony": (12,),
    "open_menu": (13, MENU),
    "fade_in": (14,),
    "fade_out": (15, Int(default=0)),
    "points": (16, POINT, Int(low=1)),
    "present": (17, PRIZES),
    "get": (18, PRIZES),
    "get_from_principal": (19, PRIZES),
    "test_results": (20,),
    "semester_report": (21,),
    "visit_office": (22,),
    "schedule": (23, Optional(Int()), Optional(Int())),
    "nothing": (24,),
    "shop": (25,),
    "shop_buy": (26,),
    "retirement_ceremony": (27,),
    "choose_manager": (28,),
    "choose_captain": (29,),
    "show_win": (30, TOURNAMENT),
    "show_loss": (31, TOURNAMENT),
    "show_draw": (32, TOURNAMENT),
    "announce": (33, TOURNAMENT, Int(default=11)),
    "school_music": (34,),
    "qualify": (35, TOURNAMENT),
    "invite": (36, TOURNAMENT),
    "reset_trainings": (37,),
    "reset_items_used": (38,),
    "camera_study": (39,),
    "camera_practice": (40,),
    "camera_bonus_item": (41,),
    "camera_arrival": (42,),
    "review": (43,),
}
OPCODES = {word: entry[0] for word, entry in COMMANDS.items()}


class Commands(Script):
    """What happens, like "talk welcome; present facility pool". `$0` is the caller's first number."""

    def __init__(self, name=None, default=""):
        super().__init__(name, COMMANDS, default)

    def _command(self, words, row, content):
        return _read_word(COMMANDS, words, row, content, references=True)


class Conditions(Script):
    """When it may happen, like "year 2; months april june; not ran newgame". All of them must hold."""

    def __init__(self, name=None, default=""):
        super().__init__(name, TERMS, default)

    def _command(self, words, row, content):
        if words[0] not in SIGNS or len(words) == 1:
            return [0, *_read_word(TERMS, words, row, content)]
        term = _read_word(TERMS, words[1:], row, content)
        if term[0] not in SIGNS[words[0]]:
            raise ContentError(f'the game ignores "{words[0]}" before "{words[1]}"')
        return [1, *term]


def _read_word(vocabulary, words, row, content, references=False):
    word, *arguments = words
    number = Enum(values={name: entry[0] for name, entry in vocabulary.items()}).parse(word, row, content)
    try:
        return [number, *_read_arguments(vocabulary[word][1:], arguments, row, content, references)]
    except ContentError as error:
        raise ContentError(f"{word}: {error}") from None


def _read_arguments(kinds, arguments, row, content, references):
    if arguments and kinds and isinstance(kinds[0], dict):
        return _read_word(kinds[0], arguments, row, content, references)
    if len(arguments) > len(kinds):
        raise ContentError(f"takes at most {len(kinds)} values, has {len(arguments)}")
    values = []
    for kind, text in zip(kinds, arguments + [""] * len(kinds)):
        if isinstance(kind, Optional):
            if not text:
                break
            kind = kind.kind
        if not text and getattr(kind, "default", None) is None:
            raise ContentError(f"needs more than {len(arguments)} values")
        if references and text.startswith("$"):
            values.append(FIRST_ARGUMENT + Int(low=0, high=ARGUMENT_COUNT - 1).parse(text[1:], row, content))
        else:
            values.append(kind.read_text(text, row, content))
    return values
