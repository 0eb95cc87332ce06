"""Every list of the game reaches its last row by keys alone and by the mouse alone: dragging the thumb of its
scroll bar, clicking the bar's track, or holding a bottom row and sliding off the list. The developer's menu
opens everything, so that each list is longer than its window.

Usage: test_list_screens.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import unittest

from school_helpers import SchoolJourney

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

# The kinds of scroll bar, each with the cells on a line of its list, and the kinds of row and cell.
CELLS_OF_BAR = {12: 1, 14: 2, 18: 3, 23: 4}
ROW_KINDS = (10, 11, 16, 17, 21, 22, 41)
THUMB, TRACK_BELOW = 0, 2
VIEW_BOTTOM = 239
REPORT_DONE = "了解"

# How to open each list from the school map: the texts to tap, and keys.
LIST_SCREENS = {
    "build menu": ("建設",),
    "members to give an item": ("選手", "ｱｲﾃﾑを使う"),
    "items to give": ("選手", "ｱｲﾃﾑを使う", "key decide"),
    "trainings": ("選手", "特別練習", "練習内容"),
    "activities": ("学校", "校内活動"),
    "sponsors": ("学校", "地元協力"),
    "trophies": ("学校", "校長室", "ﾄﾛﾌｨｰ"),
    "shop, buying": ("学校", "ショップ", "アイテムを買う"),
    "shop, selling": ("学校", "ショップ", "アイテムを売る"),
    "players": ("情報", "選手一覧"),
    "practice rivals": ("情報", "学校情報", "key right", "key right", "key right", "key right"),
    "training combinations": ("open combination-list",),
    "year schedule": ("open year-schedule",),
    "batting ranking": ("open batting-ranking",),
    "exam results": ("open exam-results",),
}


def scroll_list(seen):
    """The list's thumb, its lines in all and on view, and the last line drawn."""
    regions = seen["regions"]
    thumb = next(r for r in regions if r["id"] in CELLS_OF_BAR and r["value"] & 0xFFFF == THUMB)
    cells = CELLS_OF_BAR[thumb["id"]]
    lines, shown = thumb["args"][:2]
    last = max((r["value"] & 0xFFFF) // cells for r in regions if r["id"] in ROW_KINDS)
    return thumb, lines, shown, last


class ListScreens(SchoolJourney):
    drive = DRIVE

    def setUp(self):
        super().setUp()
        self.game.debug("ｹﾞｰﾑ要素openMAX(", "decide")
        self.game.back_to_school()

    def test_every_list_reaches_its_last_row_by_keys_alone_and_by_the_mouse_alone(self):
        for name, steps in LIST_SCREENS.items():
            for way in (self.by_keys, self.by_thumb, self.by_track, self.by_sliding_off):
                with self.subTest(name, way=way.__name__):
                    try:
                        self.open(steps)
                        _, lines, shown, last = scroll_list(self.game.look())
                        self.assertGreater(lines, shown, "the list is longer than its window")
                        self.assertEqual(last, shown - 1, "the list opens at its top")
                        self.assertEqual(way(lines), lines - 1)
                    finally:
                        self.leave()

    def leave(self):
        """Closes the windows; a report closes with its button."""
        game = self.game
        game.do("up", "wait 2")
        for _ in range(5):
            try:
                return game.back_to_school()
            except AssertionError:
                game.do(f"tap-text {REPORT_DONE}" if REPORT_DONE in game.texts() else "key back", "wait 5")
        raise AssertionError("the windows do not close")

    def open(self, steps):
        for step in steps:
            command = step if step.startswith(("key ", "open ")) else f"tap-text {step}"
            self.game.do(command, "wait 10")
            self.game.answer()

    def last_line(self):
        return scroll_list(self.game.look())[3]

    def by_keys(self, lines):
        for _ in range(lines):
            self.game.do("key down")
            if self.last_line() == lines - 1:
                break
        return self.last_line()

    def by_thumb(self, lines):
        thumb = scroll_list(self.game.look())[0]
        x, y = thumb["x"] + thumb["w"] // 2, thumb["y"] + thumb["h"] // 2
        self.game.do(f"down {x} {y}", f"move {x} {y + 20}", f"move {x} {VIEW_BOTTOM}", "up")
        return self.last_line()

    def by_track(self, lines):
        """Each click below the thumb turns a page, until the track left lies within the thumb's reach."""
        _, _, shown, last = scroll_list(self.game.look())
        while True:
            track = [r for r in self.game.look()["regions"]
                     if r["id"] in CELLS_OF_BAR and r["value"] & 0xFFFF == TRACK_BELOW]
            if not track:
                return last
            self.game.do(f"tap {track[0]['x'] + 1} {track[0]['y'] + track[0]['h'] - 1}")
            turned = self.last_line()
            if turned == last:
                break
            # A page on, give or take a line that only heads the lines below it.
            self.assertGreaterEqual(turned, min(last + shown - 1, lines - 1), "a click turns a page")
            last = turned
        return self.by_thumb(lines)

    def by_sliding_off(self, lines):
        rows = [r for r in self.game.look()["regions"] if r["id"] in ROW_KINDS]
        bottom = max(rows, key=lambda r: r["y"] + r["h"])
        x, y = bottom["x"] + bottom["w"] // 2, bottom["y"] + bottom["h"] // 2
        self.game.do(f"down {x} {y}", f"move {x} {bottom['y'] + bottom['h'] + 4}")
        for _ in range(lines):
            self.game.do("wait 2")
            if self.last_line() == lines - 1:
                break
        self.game.do("up")
        return self.last_line()


if __name__ == "__main__":
    unittest.main()
