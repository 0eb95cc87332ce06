import unittest

from project import Content  # noqa: F401  (puts the tools on the path)

from kit import *


def at(canvas, x, y):
    return canvas.pixels[y + canvas.origin[1], x + canvas.origin[0]]


class CanvasTest(unittest.TestCase):
    def assertSame(self, actual, expected):
        self.assertEqual(actual.pixels.tolist(), expected.pixels.tolist())

    def test_the_outline_takes_the_darkest_shade_of_what_it_meets(self):
        legend = {"rstR": RED, "bcdB": BLUE}
        self.assertSame(grid("RB", legend).outlined(), grid(".rb.\nrRBb\n.rb.", legend))

    def test_swaps_happen_at_once_and_keep_shades(self):
        legend = {"0123": RED, "abcd": BLUE}
        self.assertSame(grid("13.b", legend).swapped({RED: BLUE, BLUE: RED}), grid("bd.1", legend))

    def test_a_nine_patch_keeps_its_corners_and_repeats_the_rest(self):
        legend = {"0123": RED}
        frame = NinePatch(grid("0120\n3333\n0120", legend), 1)
        self.assertSame(frame(5, 4), grid("01210\n33333\n33333\n01210", legend))

    def test_every_glyph_reads_as_its_own_shape(self):
        for font in (REGULAR, SMALL):
            shapes = [str(glyph.tolist()) for name, glyph in font.glyphs.items() if name != "0"]
            self.assertEqual(len(set(shapes)), len(shapes))


class ModelTest(unittest.TestCase):
    def test_a_box_is_lit_from_the_upper_left_and_casts_its_shadow_to_the_right(self):
        day = Model().box(5, 5, 0, 10, 10, 10, RED).render().day
        cases = {(20, -10): RED[3], (14, -2): RED[2], (26, -2): RED[1], (9, -5): RED[0], (34, 0): SHADOW}
        for (x, y), colour in cases.items():
            self.assertEqual(at(day, x, y), colour, (x, y))

    def test_ground_tiles_meet_without_gaps_or_overlaps(self):
        ((tile, _),) = Model().ground(GRASS).render().tiles()
        self.assertEqual(tile.solid.sum(), 60 * 30 // 2)
        field = Canvas(120, 60)
        for place in ((30, 0), (0, 15), (60, 15), (30, 30)):
            field.paste(tile, *place)
        self.assertEqual(field.solid.sum(), 4 * tile.solid.sum())

    def test_tiles_put_where_the_game_puts_them_give_the_whole_picture_and_its_mirror_image(self):
        model = Model(2, 2).box(4, 6, 0, 50, 40, 20, bricks(RED)).hip_roof(4, 6, 20, 50, 40, 10, BLUE)
        picture = model.render()
        footprint = ((-1, 1), (-1, 0), (0, 1), (0, 0))
        for mirrored, whole in enumerate((picture.day, picture.day.flipped())):
            screen = Canvas(200, 200)
            for (dx, dy), frames in zip(footprint, picture.tiles(), strict=True):
                dx, dy = (-dy, -dx) if mirrored else (dx, dy)
                screen.paste(frames[mirrored], 70 + 30 * (dx + dy), 150 + 15 * (dx - dy))
            expected = Canvas(200, 200).paste(whole, 160 if mirrored else 40, 150)
            self.assertTrue((screen.pixels == expected.pixels).all(), mirrored)

    def test_only_glass_that_is_lit_and_in_view_glows(self):
        def glowing_pixels(lit, hidden):
            model = Model().box(0, 20, 0, 20, 5, 20, SAND).left(Canvas(4, 4, SKY), 2, 20, 2, lit=lit)
            if hidden:
                model.box(0, 10, 0, 30, 5, 30, SAND)
            return model.render().lights.solid.sum()

        self.assertEqual(
            [glowing_pixels(*case) for case in ((True, False), (False, False), (True, True))], [16, 0, 0]
        )
