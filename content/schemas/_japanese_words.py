"""The words of a Japanese text and where its phrases begin, read with the morphological dictionary that the
game itself wraps lines by, so that a break the build chooses never tears a word ("間に / 合わず") or the
nouns of one compound ("向き / 不向き") apart."""

import ctypes
import functools

from schema import ContentError

# The UTF-8 edition of the dictionary, named outright since the system's default may be another encoding's.
_TAGGER_ARGUMENTS = b"-r /dev/null -d /var/lib/mecab/dic/ipadic-utf8"
_LIBRARY = "libmecab.so.2"


@functools.cache
def _tagger():
    try:
        library = ctypes.CDLL(_LIBRARY)
    except OSError as error:
        raise ContentError(f"Japanese texts are broken by the dictionary: install libmecab2 ({error})")
    library.mecab_new2.restype = ctypes.c_void_p
    library.mecab_new2.argtypes = [ctypes.c_char_p]
    library.mecab_sparse_tostr2.restype = ctypes.c_char_p
    library.mecab_sparse_tostr2.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
    tagger = library.mecab_new2(_TAGGER_ARGUMENTS)
    if not tagger:
        raise ContentError("Japanese texts are broken by the dictionary: install mecab-ipadic-utf8")
    return library, tagger


# The dictionary's own names for the parts of speech and their kinds.
_NOUN, _VERB, _ADJECTIVE, _PARTICLE, _AUXILIARY, _PREFIX, _MARK = (
    "名詞", "動詞", "形容詞", "助詞", "助動詞", "接頭詞", "記号"
)
# An ending's stem is "そう" of "そうです"; "の" joins a noun to the noun after it as "大会の上".
_SUFFIX, _DEPENDENT, _ENDING_STEM, _JOINING = "接尾", "非自立", "特殊", "連体化"
_OPENING_MARKS = "([{（［｛「『【〔〈《“‘"


class Word:
    """One word: where it starts in the text, its letters, and the dictionary's part of speech, its kind
    and its dictionary form."""

    def __init__(self, at, surface, features):
        fields = features.split(",") + [""] * 7
        self.at, self.surface = at, surface
        self.part, self.kind, self.base = fields[0], fields[1], fields[6]
        # A word of marks only is a mark, whatever the dictionary takes it for: "!" may be read as a noun.
        if not any(letter.isalnum() for letter in surface):
            self.part = _MARK


def words(text):
    """The words of a text in order; spaces belong to no word."""
    library, tagger = _tagger()
    encoded = text.encode()
    output = library.mecab_sparse_tostr2(tagger, encoded, len(encoded)).decode()
    found, at = [], 0
    for line in output.split("\n"):
        if "\t" not in line:
            continue
        surface, features = line.split("\t", 1)
        at = text.find(surface, at)
        if at < 0:
            raise ContentError(f"the dictionary read {surface!r}, which is not in {text!r}")
        found.append(Word(at, surface, features))
        at += len(surface)
    # The dictionary stops at a NUL and would leave the rest of the text unread.
    if text[at:].strip():
        raise ContentError(f"the dictionary left {text[at:]!r} of {text!r} unread")
    return found


def _leans(before, word):
    """Whether a word belongs to the one before it: a particle, an ending or a suffix."""
    if word.part in (_PARTICLE, _AUXILIARY) or word.kind in (_SUFFIX, _ENDING_STEM):
        return True
    # A dependent noun of one letter is an ending, as "の" of "のです" and of "そこからのです", unless the
    # "の" that joins two nouns stands before it, as before "上" of "大会の上に"; "こと" is a word of its own.
    ending = word.part == _NOUN and word.kind == _DEPENDENT and len(word.surface) == 1
    return ending and not (before.part == _PARTICLE and before.kind == _JOINING)


def _is_noun(word):
    return word.part == _NOUN and not (word.kind == _DEPENDENT and len(word.surface) == 1)


def _starts_phrase(before, word):
    """Whether a phrase begins at `word`, after `before`: not inside a compound of nouns or of verbs, nor
    after a prefix or an opening mark, nor before a word that leans on the one before it, nor before a verb
    that helps the one before: the build may break where it likes, and "ふさがって / います" reads worse
    than a break before the phrase."""
    opened = before.part == _MARK and before.surface[-1] in _OPENING_MARKS
    if before.part == _PREFIX or opened or _leans(before, word):
        return False
    if word.part == _MARK:
        return word.surface[0] in _OPENING_MARKS
    if word.kind == _DEPENDENT and word.part in (_VERB, _ADJECTIVE):
        return False
    if word.part == _VERB and (before.part == _VERB or (word.base == "する" and _is_noun(before))):
        return False
    return not (_is_noun(word) and _is_noun(before))


def phrase_starts(text):
    """The places in a text before which a phrase begins, by the dictionary."""
    read = words(text)
    return [word.at for before, word in zip(read, read[1:]) if _starts_phrase(before, word)]
