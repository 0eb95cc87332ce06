"""Every name that the tables give a person, in Japanese and in English. A save keeps a student's name as it
was written in the language of its game; this list lets a game in the other language show the same name."""

from schema import *


def pairs(rows, column):
    for row in rows:
        yield row[f"{column}_ja"], row[f"{column}_en"] or row[f"{column}_ja"]


def pooled(rows, column):
    for row in rows:
        yield from zip(row[f"{column}_ja"].split(), row[f"{column}_en"].split())


def readings(content):
    tables = content.tables
    students, managers, pools = (tables.rows(name) for name in ("player", "manager", "name"))
    for column in ("family", "given"):
        for japanese, english in (*pairs(students, column), *pairs(managers, column), *pooled(pools, column)):
            if japanese != english:
                yield {"japanese": japanese, "english": english}


TABLE = Table("nameReadingData.txt", Word("japanese"), Word("english"), generate=readings)
