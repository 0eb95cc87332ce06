"""Proves that the events carry a game from its first day to its last.

The table itself makes sure that every event which the code names exists.
"""

import re

from schema import Script

NEVER = [[0, 0]]

# Nothing but these commands leads to these screens, and the code counts on them to open at once.
DUTIES = {
    "init_joinclub": "joining_ceremony",
    "joinclub": "joining_ceremony",
    "gameplay_firstentry": "enter",
    "semesterreport_testresult_newver": "test_results",
    **{f"semesterreport_{semester}": "semester_report" for semester in (1, 2, 3)},
    **{f"tournament_entry_announce_summer{grade}": "invite" for grade in (1, 2, 3)},
    **{f"tournament_entry_announce_autumn{grade}": "invite" for grade in (1, 2, 3)},
    **{f"tournament_entry_announce_{cup}": "invite" for cup in ("spring3", "world", "orvane")},
    **{f"tournament_{cup}_joinable": "qualify" for cup in ("spring3", "world", "orvane")},
    "withdrawalclub_start": "retirement_ceremony",
    "withdrawalclub_finish_manager": "choose_manager",
    "new_captain_nominate1": "choose_captain",
}
# The code opens the other menus itself.
SCRIPTED_MENUS = "tournament dormitory build activity office shop training line_up facility_item player_item"
# A new game that carries an old one over skips the `once` events, so they may do no more than this.
HARMLESS = re.compile(r"talk\w*|news|message|delay|wait|camera_\w+|schedule|nothing")
# Where the code names an event without running it; its ids, and the lists of ids it does run.
EVENT_IDS_HEADER = "event_ids.h"
RUN_BY_CODE = re.compile(r"(?<!CheckAlreadyEvent\()(?<!CheckAlreadyEvent\(AppData::)\bEVENT_(\w+)")
ID_LISTS = re.compile(r"EVENTID\w*\s*=\s*\{?([\d,\s]+)\}?;")
# The first of a numbered series, which the code runs by adding to it.
SERIES = re.compile(r"\bEVENT_(\w*?)(?:00\b|\d+\s*\+)")
# The code keeps a number for these, but no moment of the game runs them: the personality slot cannot be
# chosen, every summer loss takes the one event, the invitations enter the club, and the digest never
# stages these scenes. They may only talk, so that nothing is lost or given twice if one ever ran.
RUN_BY_NOTHING = """
    already_learn_breakball not_change_personality
    tournament_lose_tournament_summer_first tournament_lose_tournament_summer_3year_exist
    tournament_spring3_autoentry tournament_world_autoentry tournament_orvane_autoentry
    digest_scene_player_2more_batter digest_scene_player_2more_pitcher
""".split()
SPEECH = re.compile(r"talk\w*|news|message|nothing")


def commands(script):
    return [command.split() for command in script.split(";") if command.strip()]


def check_content(content):
    if "event" not in content.tables.schemas:
        return
    events = {row["key"]: row for row in content.tables.rows("event")}
    check_duties(content, events)
    check_menus(content, events)
    by_code, unknown_ids = run_by_code(content.root, events)
    for number in sorted(unknown_ids):
        content.problems.flaw("content/events", f"the code runs event {number}, which no event has")
    by_scripts = run_by_scripts(content)
    for key, row in events.items():
        for reason in faults(row, events, key in by_code, row.id in by_scripts):
            content.problems.flaw(row.where, reason)
    for key in RUN_BY_NOTHING:
        for reason in idle_faults(events[key], key in by_code, events[key].id in by_scripts):
            content.problems.flaw(events[key].where, reason)


def check_duties(content, events):
    for key, duty in DUTIES.items():
        words = [command[0] for command in commands(events[key]["script"])] + ["delay"]
        if duty not in words[: words.index("delay")]:
            content.problems.flaw(events[key].where, f'needs "{duty}", with no "delay" before it')


def check_menus(content, events):
    everything = [command for row in events.values() for command in commands(row["script"])]
    for menu in SCRIPTED_MENUS.split():
        if ["open_menu", menu] not in everything:
            content.problems.flaw("content/events", f'no event opens the menu "{menu}"')


def run_by_code(root, events):
    """The keys of the events that the game's code runs, by name, by a list of ids or as part of a series,
    and the ids in such lists that no event has."""
    paths = [path for path in (root / "game").rglob("*.[ch]*") if path.name != EVENT_IDS_HEADER]
    sources = [path.read_text(encoding="utf-8") for path in paths if path.suffix in (".cpp", ".h")]
    named = {name.lower() for source in sources for name in RUN_BY_CODE.findall(source)}
    ids = {int(n) for source in sources for cell in ID_LISTS.findall(source) for n in cell.split(",")}
    starts = {start.lower() for source in sources for start in SERIES.findall(source)}
    in_series = {key for key in events for start in starts if re.fullmatch(re.escape(start) + r"\d+", key)}
    by_id = {row.id: key for key, row in events.items()}
    return named | in_series | {by_id[n] for n in ids if n in by_id}, ids - set(by_id)


def run_by_scripts(content):
    events = set()
    for name, schema in content.tables.schemas.items():
        for column in schema.columns:
            if isinstance(column, Script) and "run" in (column.commands or ()):
                scripts = (row.values[column.name] for row in content.tables.rows(name))
                events |= {c[1] for script in scripts for c in script if c[0] == column.commands["run"][0]}
    return events


def faults(row, events, run_by_code, run_by_script):
    from _links import FIXED_EVENTS  # The schemas' folder is on the path only once the tables are loaded.

    arguments = row["arguments"].split()
    if row.values["when"] != NEVER:
        if run_by_code:
            yield 'the code runs this event, so it must not also fire by a "when"'
        if arguments not in ([], ["school"]):
            yield "an event that fires by itself is given only the school's name"
    elif row["key"] not in FIXED_EVENTS and not run_by_script:
        yield 'nothing runs this event; give it a "when"'
    for word, *operands in commands(row["script"]):
        if row["repeats"] == "once" and not HARMLESS.fullmatch(word):
            yield f'a carried-over game skips a "once" event, and would go without its "{word}"'
        if word == "run" and operands[0] in events:
            wanted = events[operands[0]]["arguments"].split()
            if arguments[: len(wanted)] != wanted:
                yield f'"{operands[0]}" needs the arguments ({", ".join(wanted)})'


def idle_faults(row, run_by_code, run_by_script):
    if run_by_code or run_by_script:
        yield "the game now runs this event; take it off RUN_BY_NOTHING in tools/content/checks/events.py"
    if row.values["when"] != NEVER:
        yield 'no moment of the game calls for this event, so it must not fire by a "when"'
    for word, *_ in commands(row["script"]):
        if not SPEECH.fullmatch(word):
            yield f'nothing runs this event, which may therefore only talk, not "{word}"'
