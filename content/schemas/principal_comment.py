"""What the principal says when the player drops in for a chat."""

from _links import rows_if_any
from _script import TERMS, Conditions
from _terms import POINTS
from schema import *

TOPICS = "chat season built should_build victory question shop player school_point"
POSES = {"applause": 0x40000000, "thumbs_up": -0x80000000}
FORMAL_TOURNAMENTS = 9  # They open the table of tournaments.
VICTORY_LINES = [
    ("<0>優勝おめでとう! 校長室で一人、万歳をしましたよ。", "You won the <0>! I danced a little, with the door shut."),
    ("<0>の優勝、見事でした。棚をみがいて待っていましたよ。", "Champions of the <0>! I had the shelf dusted, just in case."),
    ("<0>の話ばかりして、教頭にあきれられています。", "I talk of nothing but the <0>. The staff have begun to hide."),
]  # fmt: skip


def victory_comments(content):
    for tournament in rows_if_any("tournament", content)[:FORMAL_TOURNAMENTS]:
        japanese, english = VICTORY_LINES[tournament.id % len(VICTORY_LINES)]
        yield {
            "topic": "victory",
            "weight": 300,
            "when": f"won {tournament['key']}",
            "text_ja": japanese,
            "text_en": english,
            "pose": "applause",
            "flags": "this_semester once",
        }


def check(row, content):
    if row["topic"] == "victory" and [term[1] for term in row.values["when"][:1]] != [TERMS["won"][0]]:
        raise ContentError('a victory comment must begin with "won TOURNAMENT"')
    if row.id == 0 and (row["topic"] != "chat" or row["when"]):
        raise ContentError("the first comment must be a chat that always fits")


TABLE = Table(
    "associationCommentData.txt",
    Id(),
    Derived("name", lambda row, content: row["topic"]),
    Enum("topic", TOPICS),
    Enum("point", POINTS, default=POINTS[0]),
    Int("weight", default=10, low=1),
    Conditions("when"),
    Text("text"),
    Flags("pose", POSES),
    Flags("flags", "this_semester once"),
    generate=victory_comments,
    check=check,
)
