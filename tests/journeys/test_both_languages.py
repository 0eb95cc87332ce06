"""A game plays the same in Japanese and in English: the language changes what is written and how much room
it takes, never a rule, a draw of chance or a result.

Usage: test_both_languages.py PERSIO_DRIVE [unittest options]
"""

import concurrent.futures
import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

LANGUAGES = ("en", "ja")
# Long enough for the first practice matches, harvests, talks whose pages differ in number between the
# languages, and the summer's first tournament invitation.
MONTHS = 6
# What is written, and where, belongs to the language.
WRITTEN = ("texts", "regions", "misfits")


def game_state(seen):
    return {key: value for key, value in seen.items() if key not in WRITTEN}


def standing(year):
    """A year's figures; the titles are named in the language shown, so only their counts are compared."""
    return {**year, "titles": sorted(year["titles"].values())}


class BothLanguages(unittest.TestCase):
    def test_one_seed_plays_one_game_in_either_language(self):
        games = {
            language: DrivenGame(DRIVE, self.enterContext(tempfile.TemporaryDirectory()), "--lang", language,
                                 "--seed", "45")
            for language in LANGUAGES
        }
        pool = self.enterContext(concurrent.futures.ThreadPoolExecutor(len(games)))

        def each(command):
            return dict(zip(games, pool.map(lambda game: game.do(command), games.values())))

        each("new-game")
        for month in range(1, MONTHS + 1):
            played = each("autoplay 1")
            seen = each("look")
            english, japanese = (game_state(seen[language]) for language in LANGUAGES)
            self.assertEqual(english, japanese, f"at the start of month {month + 1}")
            english, japanese = ([standing(year) for year in played[lang]["years"]] for lang in LANGUAGES)
            self.assertEqual(english, japanese, f"the figures of month {month}")
        for language, game in games.items():
            self.assertEqual(game.stop(), (0, ""), language)


if __name__ == "__main__":
    unittest.main()
