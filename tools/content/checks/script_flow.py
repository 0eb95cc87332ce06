"""Scripts that the game could not run to their end: a pause it cannot resume, or an event that runs itself."""

from schema import Script

RUN, DELAY = 1, 7  # EventData::SCR_EVENT and SCR_DELAY
# Every command script of these tables can be found again after a pause; see AppData::GetDelayId.
RESUMABLE_FILES = {"events.txt", "tournamentData.txt", "schoolPointLvUpData.txt", "nameValueBonusData.txt"}


def command_columns(schema):
    return [c.name for c in schema.columns if isinstance(c, Script) and "delay" in (c.commands or ())]


def resumable_columns(schema):
    if schema.file in RESUMABLE_FILES:
        return command_columns(schema)
    # A sponsor's negotiation script, which stands just before the flags.
    return [schema.columns[-2].name] if schema.file == "sponsorData.txt" else []


def check_pauses(content, name, schema):
    for column in set(command_columns(schema)) - set(resumable_columns(schema)):
        for row in content.tables.rows(name):
            if any(command[0] == DELAY for command in row.values.get(column, [])):
                content.problems.flaw(row.where, f'{column}: cannot "delay" here; "run" an event that does')


def run_at_once(script):
    """The events that a script starts before its first pause."""
    for command in script:
        if command[0] == DELAY:
            return
        if command[0] == RUN:
            yield command[1]


def check_loops(content, name, column):
    rows = content.tables.rows(name)
    calls = {row.id: set(run_at_once(row.values.get(column, []))) for row in rows}
    for row in rows:
        reached, waiting = set(), set(calls[row.id])
        while waiting:
            reached |= waiting
            waiting = set().union(*(calls.get(event, ()) for event in waiting)) - reached
        if row.id in reached:
            content.problems.flaw(row.where, f'{column}: runs itself again; put a "delay" before that')


def check_content(content):
    for name, schema in content.tables.schemas.items():
        check_pauses(content, name, schema)
        if schema.file == "events.txt":
            for column in command_columns(schema):
                check_loops(content, name, column)
