"""Checks that the Japanese texts write each word of the game in one form: the window labels write manager,
captain, batter and points in half-width katakana, so the talks, events and tables do too, and these write
the exclamation mark half-width and a level gained "LV UP". The code's own texts and the Japanese language pack
template are held to the same forms, and no katakana word is written both half-width and full-width; a text
that the game shows as it stands (kept_forms.txt) keeps its form. An event calls a student by the honorific that
the code hands it with the name, as a boy is 君 and a girl さん. The English texts spell as most of them do, the British way:
"favourite", "centre", "defence", "practise" for the verb, "-ise" for "-ize"; a number "No. 4"; a level gained
"LV UP", and a heading on fielding "Fielding"."""

import ast
import re
import unicodedata

from literals import CODE_FOLDERS, shown_literals
from problems import Where

# The form that the texts use, for each form that they must not.
FORMS = {
    "マネージャー": "ﾏﾈｰｼﾞｬｰ",
    "キャプテン": "ｷｬﾌﾟﾃﾝ",
    "主将": "ｷｬﾌﾟﾃﾝ",
    "打者": "ﾊﾞｯﾀｰ",
    "ポイント": "ﾎﾟｲﾝﾄ",
    # The school's points and levels are written half-width wherever the windows name them, and only there.
    "スポーツ": "ｽﾎﾟｰﾂ",
    "OK": "了解",
    # The windows write "ﾀｯﾁ" and "ﾒﾆｭｰ", and "申し込む" on their buttons.
    "タップ": "ﾀｯﾁ",
    "タッチ": "ﾀｯﾁ",
    "メニュー": "ﾒﾆｭｰ",
    "申しこ": "申し込",
    # The digest names the halves of an inning "…の攻撃", and its panels follow.
    "こうげき": "攻撃",
    "しゅび": "守備",
    # Most of the windows' own texts write these so.
    "頑張": "がんば",
    "下さい": "ください",
    "凄": "すご",
    "すべて": "全て",
    "いっしょ": "一緒",
    "めざ": "目指",
    "審判": "レフリー",
    "部員一覧": "選手一覧",
    "メッセージ": "ﾒｯｾｰｼﾞ",
    "トロフィー": "ﾄﾛﾌｨｰ",
    "バッター": "ﾊﾞｯﾀｰ",
    "グラウンド": "ｸﾞﾗｳﾝﾄﾞ",
    "フレー": "ﾌﾚｰ",
    "アイテム": "ｱｲﾃﾑ",
    "ｾｰﾌﾞ": "セーブ",
    # The calendar numbers the terms in figures.
    "一学期": "1学期",
    "二学期": "2学期",
    "三学期": "3学期",
}
# The marks that the talks, events and tables write in one width, as most of the screens' own texts do: a
# half-width "!" beside full-width letters. The screens' texts keep theirs as the screens draw them.
MARKS = {"！": "!"}
# A level gained is "LV UP", as the sign over a facility and the balloon that answers a tap on it write it. The
# screens' own headings keep their forms.
LEVEL_UP = {"レベルアップ": "LV UP", "ﾚﾍﾞﾙｱｯﾌﾟ": "LV UP"}
SCREEN_TEXTS = "text"
# Texts that the screens draw as they stand.
TITLES = (
    "マネージャー情報",
    "マネージャー選択",
    "キャプテン作成",
    "クリアポイント",
    "知名度OK",
    "タッチでゲームスタート",
    "ここをタッチ",
)
# The texts that the game shows as they stand, one a line, whatever form they write a word in.
KEPT = "kept_forms.txt"
ART = "art"
TEMPLATE = "language_pack_template_ja.txt"
# A katakana word of two letters or more, in either width; the long-vowel mark counts in both.
KATAKANA_WORD = re.compile(r"[\u30a1-\u30fa\u30fc]{2,}|[\uff66-\uff9f]{2,}")
HALF_WIDTH = re.compile(r"[\uff66-\uff9d]")
SPEAKER = re.compile(r"^\s*[A-Za-z][A-Za-z_ ]*: ")
BARE = re.compile(r"<(?!\d+>)[^>]*>|\\n|[\[\]\s]")
PLACEHOLDER = re.compile(r"<\d+>|\{\w+\}")
# A student's name that an event gives an honorific of its own.
NAMED_STUDENT = re.compile(r"\{(student|first_name|second_name)\}\]?(君|さん)")
JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff\uff66-\uff9f]")

# The British form of each word whose American form an English text must not use, and the endings with which
# each stands as a word of its own: "favor" stands in "favorite", "honor" in "honorable", not in "honorific".
BRITISH_STEMS = {
    stem: (british, ("", "s", "ed", "ing", "ite", "ites", "ful", "able", "ably"))
    for stem, british in {
        "color": "colour",
        "favor": "favour",
        "honor": "honour",
        "flavor": "flavour",
        "harbor": "harbour",
        "neighbor": "neighbour",
        "behavior": "behaviour",
        "humor": "humour",
        "armor": "armour",
        "center": "centre",
        "theater": "theatre",
        "catalog": "catalogue",
    }.items()
}
# Words that differ whole, and the verb "practise", which the noun "practice" does not show.
BRITISH_WORDS = {
    "defense": "defence",
    "offense": "offence",
    "gray": "grey",
    "cozy": "cosy",
    "toward": "towards",
    "fueled": "fuelled",
    "traveled": "travelled",
    "traveling": "travelling",
    "canceled": "cancelled",
    "leveled": "levelled",
    "practiced": "practised",
    "practicing": "practising",
    "math": "maths",
    "mom": "mum",
    "moms": "mums",
}
# "-ize" and "-yze" after three letters or more: "organize", "analyze", but not "size", "prize" or "seize",
# nor the words built on them: "resize", "oversized", "capsizing", though "emphasize" ends so too.
AMERICAN_ENDING = re.compile(r"([a-z]{3,}[iy])z(e|es|ed|ing|ation|ations)")
WORDS_OF_THEIR_OWN = ("size", "prize", "seize")
BUILT_ON_THEM = ("", "re", "cap", "up", "down", "over", "under", "out", "super", "mid", "full", "life")
ENGLISH_WORD = re.compile(r"[A-Za-z]+")
# Names that the English texts give one thing in one way: the tests that end a term are the term's exams, as
# the calendar and the results window call them; only the year's last are the year-end exams.
# A level gained is "LV UP", as every sign and balloon that shows one writes it.
ENGLISH_FORMS = {"final exam": "term exam", "level up": "LV UP", "level-up": "LV UP"}
# Headings that name one thing as the other screens do: the fielding panels and ranks are "Fielding".
ENGLISH_HEADINGS = {"defence": "Fielding"}
# A place in the order or a ranking is "No. 4", with a space, as the commentary calls each batter.
NUMBER_MARK = re.compile(r"\bNo\.(?=[0-9<{])")
OTHER_FOLDERS = ("debug_menu.tsv", "publisher")


def check_content(content):
    kept = kept_texts(content)
    check_sources(content, kept)
    check_lettering(content, kept)
    texts = [(where, text) for where, text in all_japanese_texts(content) if bare(text) not in kept]
    check_code_and_template(content, texts)
    check_katakana_widths(content, texts)


def check_code_and_template(content, texts):
    """The word forms of the code's texts and of the template's, which the screens draw as they stand."""
    for where, text in texts:
        if where.path.endswith((".cpp", ".h")) or where.path.endswith(TEMPLATE):
            for wrong, right in FORMS.items():
                if wrong in text and not any(title in text for title in TITLES):
                    content.problems.flaw(where, f'write "{wrong}" as "{right}"')


def check_lettering(content, kept):
    """The word forms of the words that the pictures letter. A picture sets them at the size that its room
    allows, so their width is the picture's own."""
    for where, text in lettered_words(content):
        if bare(text) not in kept:
            for wrong, right in FORMS.items():
                if wrong in text and not any(title in text for title in TITLES):
                    content.problems.flaw(where, f'write "{wrong}" as "{right}"')


def lettered_words(content):
    """(place, text) of each Japanese string of the picture sources: the words that they letter. A block of
    several lines names the glyphs drawn under it, one character each, and a string on its own line documents."""
    found = []
    for path in sorted((content.folder / ART).rglob("*.py")):
        tree = ast.parse(path.read_text(encoding="utf-8"), str(path))
        documents = {id(node.value) for node in ast.walk(tree) if isinstance(node, ast.Expr)}
        for node in ast.walk(tree):
            if isinstance(node, ast.Constant) and isinstance(node.value, str) and id(node) not in documents:
                if JAPANESE.search(node.value) and "\n" not in node.value:
                    found.append((content.where(path, node.lineno), node.value))
    return sorted(found)


def check_katakana_widths(content, texts):
    """A flaw at each place of the rarer width of a katakana word written both half-width and full-width."""
    places = {}
    for where, text in texts:
        for word in KATAKANA_WORD.findall(text):
            width = "half" if HALF_WIDTH.search(word) else "full"
            places.setdefault(unicodedata.normalize("NFKC", word), {}).setdefault(width, []).append((where, word))
    for widths in places.values():
        if len(widths) == 2:
            rarer, usual = sorted(widths.values(), key=len)
            for where, word in rarer:
                content.problems.flaw(where, f'"{word}" is written "{usual[0][1]}" elsewhere: write that')


def kept_texts(content):
    path = content.folder / KEPT
    lines = path.read_text(encoding="utf-8").splitlines() if path.exists() else []
    return {bare(line) for line in lines if line and not line.startswith("#")}


def all_japanese_texts(content):
    """(place, text) of each Japanese text of the content, the code and the template; a line of the template
    whose text stands in a source already is left to that source."""
    found = []
    for path in text_sources(content):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            found += [(content.where(path, number), text.strip()) for text in japanese_texts(path, line)]
    for folder in CODE_FOLDERS:
        for path in sorted((content.root / folder).rglob("*")) if (content.root / folder).is_dir() else []:
            if path.suffix in (".cpp", ".h") and "debug" not in path.relative_to(content.root).parts:
                for number, text in shown_literals(path.read_text(encoding="utf-8")):
                    if JAPANESE.search(text):
                        found.append((content.where(path, number), text))
    seen = {loose(text) for _, text in found}
    template = content.loose_assets.get(TEMPLATE, b"").decode()
    for number, line in enumerate(template.splitlines(), 1):
        text = line.split(",", 3)[-1]
        if JAPANESE.search(text) and not made_of(loose(text), seen):
            found.append((Where(TEMPLATE, number), text))
    return found


def made_of(text, seen):
    """Whether a text of the template is one text of the sources, or two in a row, as a manual page's title and
    its body are."""
    return text in seen or any(text[:cut] in seen and text[cut:] in seen for cut in range(1, len(text)))


def bare(text):
    """A text without its speaker, mark-up, links and breaks, as the sources and the template both hold it."""
    return BARE.sub("", SPEAKER.sub("", text))


def loose(text):
    """A bare text without its placeholders either, which the content build numbers."""
    return PLACEHOLDER.sub("", bare(text))


def check_sources(content, kept):
    for path in text_sources(content):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            screen_text = SCREEN_TEXTS in path.relative_to(content.folder).parts
            forms = FORMS if screen_text else FORMS | MARKS | LEVEL_UP
            for text in japanese_texts(path, line):
                if bare(text) in kept:
                    continue
                for wrong, right in forms.items():
                    if wrong in text and not any(title in text for title in TITLES):
                        content.problems.flaw(content.where(path, number), f'write "{wrong}" as "{right}"')
                for named in NAMED_STUDENT.finditer(text):
                    reason = f"call {{{named[1]}}} by the honorific that comes with it"
                    content.problems.flaw(content.where(path, number), reason)
        for number, text in english_texts(path, SCREEN_TEXTS in path.relative_to(content.folder).parts):
            for wrong, right in american_spellings(text):
                content.problems.flaw(content.where(path, number), f'write "{wrong}" as "{right}"')
            for wrong, right in ENGLISH_FORMS.items():
                if wrong in text.lower():
                    content.problems.flaw(content.where(path, number), f'write "{wrong}" as "{right}"')
            if (right := ENGLISH_HEADINGS.get(text.strip().lower())) is not None:
                content.problems.flaw(content.where(path, number), f'write "{text.strip()}" as "{right}"')
            if NUMBER_MARK.search(text):
                content.problems.flaw(content.where(path, number), 'write "No." before a number as "No. "')


def text_sources(content):
    """The events, tables and screen texts, whose words are the game's own."""
    sources = sorted((content.folder / "events").glob("*.events"))
    return sources + sorted(path for path in content.folder.glob("t*/**/*.tsv") if not is_other(path))


def american_spellings(text):
    """Each word of an English text spelt the American way, with its British spelling."""
    for word in ENGLISH_WORD.findall(text):
        if british := british_spelling(word.lower()):
            yield word, british.capitalize() if word[0].isupper() else british


def british_spelling(word):
    """The British spelling of a word in lower case spelt the American way, or nothing."""
    if word in BRITISH_WORDS:
        return BRITISH_WORDS[word]
    for stem, (british, endings) in BRITISH_STEMS.items():
        if word.startswith(stem) and (ending := word[len(stem) :]) in endings:
            # The "e" of "centre" and "catalogue" goes before an ending that starts with a vowel: "centred".
            if british.endswith("e") and ending[:1] in ("e", "i", "a"):
                british = british[:-1]
            return british + ending
    if (ending := AMERICAN_ENDING.fullmatch(word)) and not is_built_on_a_word_of_its_own(f"{ending[1]}ze"):
        return f"{ending[1]}s{ending[2]}"
    return None


def is_built_on_a_word_of_its_own(verb):
    return any(verb.removesuffix(word) in BUILT_ON_THEM for word in WORDS_OF_THEIR_OWN if verb.endswith(word))


def english_texts(path, screen_texts):
    """(line number, text) of each English text of a source: what follows " | " in an event's line, the
    second cell of a screen text's line, and the cells of a table's columns named "en" or "..._en"."""
    lines = path.read_text(encoding="utf-8").splitlines()
    if path.suffix == ".events":
        for number, line in enumerate(lines, 1):
            if " | " in line and not line.lstrip().startswith("#"):
                yield number, line.split(" | ", 1)[1]
        return
    columns = [1] if screen_texts else None
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("#") or not line.strip():
            continue
        cells = line.split("\t")
        if columns is None:
            columns = [at for at, name in enumerate(cells) if name == "en" or name.endswith("_en")]
            continue
        for at in columns:
            if at < len(cells):
                yield number, cells[at]


def is_other(path):
    return any(part in str(path) for part in OTHER_FOLDERS)


def japanese_texts(path, line):
    if line.lstrip().startswith("#"):
        return []
    if path.suffix == ".events":
        return [line.split(" | ")[0]] if " | " in line else []
    return [cell for cell in line.split("\t") if JAPANESE.search(cell)]
