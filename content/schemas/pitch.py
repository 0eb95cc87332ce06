"""Pitches. Each of the three mixes is a percentage; the rest of it goes to the other stat."""


from _links import Icon
from schema import *

# The debug menu's printouts know the pitches by these places, and the screens have room for no more.
ORDER = "straight curve slider fork shoot sinker cutter changeup splitter knuckle".split()
STRAIGHT = 2


def Percent(name):
    return Note(name, Int(low=0, high=100))


def mix(row, *columns):
    return [share for column in columns for share in (100 - row.values[column], row.values[column])]


def call(row, content):
    """The two lines on the button that calls for the pitch; the game skips a leading tag.

    The name keeps the half-width kana of the table, as the lists write it for room: written out in full
    width, ストレートを and longer names were wider than the room the button's help bubble leaves the first
    line, and both lines shrank below the size of the calls beside them. The exclamation mark is half-width,
    as on those calls ("真っ向勝負!", "一球入魂!"). For the same room the English first line is one short
    word.
    """
    japanese, english = row.values["name"]
    # The call makes the pitch likelier for the rest of the at-bat; it does not fix every pitch to it.
    return f"<po=m>{japanese}を<br>多めに!", f"<po=m>More<br>{english.lower()}s!"


def check(row, content):
    if row["key"] not in ORDER:
        raise ContentError(f"the game has room for {len(ORDER)} pitches only")


TABLE = Table(
    "throwBallData.txt",
    Percent("break_to_aim"),  # How far the control it needs follows break, not velocity.
    Percent("power_to_hit"),  # How far the batter meets it with power, not contact.
    Percent("break_to_win"),  # How far the pitcher wins with break, not velocity.
    Id(),
    Text("name"),
    Derived("display_order", lambda row, content: row.id),
    Int("weight", low=1),
    Icon("icon", "pitch_icons"),
    Derived("control_mix", lambda row, content: mix(row, "break_to_aim")),
    Derived("duel_mix", lambda row, content: mix(row, "power_to_hit", "break_to_win")),
    Int("swung_at", low=0, high=100),
    Const([0, 0]),
    List("speeds", Int(low=1), length=2),
    [Const([0, 0]) for _ in range(5)],
    Const(0),
    List("hit_batters_per_mille", Int(low=0, high=1000), length=2),
    Derived("call", call),
    Derived("flags", lambda row, content: STRAIGHT if row["key"] == "straight" else 0),
    required={key: place for place, key in enumerate(ORDER)},
    check=check,
)
