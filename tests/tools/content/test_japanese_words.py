import sys
import unittest
from unittest import mock
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content/schemas")]

import _japanese_words as japanese_words  # noqa: E402
from schema import ContentError  # noqa: E402


class PhraseStartsTest(unittest.TestCase):
    def test_a_phrase_starts_after_a_particle_or_an_ending_and_never_inside_a_word_or_compound(self):
        cases = [
            # The dictionary reads an idiom as one word, and a compound of nouns is not parted.
            "うちは/申し込みに/間に合わず…。",
            "守備には/向き不向きが/あります。",
            # Verbs joined into one, a noun with する, a helping verb and an ending's stem stay whole.
            "ふりおくれます",
            "練習します",
            "道が/ふさがっています",
            "勝つそうです",
            # A dependent noun of one letter ends the word before it, unless the の that joins two nouns
            # stands between.
            "勝ったのです",
            "そこからのです",
            "大会の/上に",
            "山田の/方が",
            # Nothing is parted from a prefix or an opening mark; a phrase opens before the mark.
            "ご注意ください",
            "名前は/「清水涼」です",
            # A mark that the dictionary reads as a noun is a mark.
            "はい!/練習",
        ]
        for marked in cases:
            with self.subTest(marked):
                text = marked.replace("/", "")
                places = japanese_words.phrase_starts(text)
                found = "".join(("/" if at in places else "") + letter for at, letter in enumerate(text))
                self.assertEqual(found, marked)

    def test_a_text_that_the_dictionary_cannot_read_whole_fails(self):
        with self.assertRaisesRegex(ContentError, "unread"):
            japanese_words.words("練習\x00です")
        library, tagger = japanese_words._tagger()
        misread = mock.Mock(mecab_sparse_tostr2=lambda *_: "練修\t名詞,サ変接続\nEOS\n".encode())
        with mock.patch.object(japanese_words, "_tagger", return_value=(misread, tagger)):
            with self.assertRaisesRegex(ContentError, "not in"):
                japanese_words.words("練習")


if __name__ == "__main__":
    unittest.main()
