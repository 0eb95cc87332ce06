"""Checks that the Japanese texts write each word of the game in one form: the window labels write manager,
captain, batter and points in half-width katakana, so the talks, events and tables do too, and these write
the exclamation mark half-width. An event calls a student by the honorific that the code hands it with the
name, as a boy is 君 and a girl さん."""

import re

# The form that the texts use, for each form that they must not.
FORMS = {
    "マネージャー": "ﾏﾈｰｼﾞｬｰ",
    "キャプテン": "ｷｬﾌﾟﾃﾝ",
    "主将": "ｷｬﾌﾟﾃﾝ",
    "打者": "ﾊﾞｯﾀｰ",
    "ポイント": "ﾎﾟｲﾝﾄ",
    "スポーツﾎﾟｲﾝﾄ": "ｽﾎﾟｰﾂﾎﾟｲﾝﾄ",
    "OK": "了解",
    # The windows write "ﾀｯﾁ" and "ﾒﾆｭｰ", and "申し込む" on their buttons.
    "タップ": "ﾀｯﾁ",
    "タッチ": "ﾀｯﾁ",
    "メニュー": "ﾒﾆｭｰ",
    "申しこ": "申し込",
    # The digest names the halves of an inning "…の攻撃", and its panels follow.
    "こうげき": "攻撃",
    "しゅび": "守備",
}
# The marks that the talks, events and tables write in one width, as most of the screens' own texts do: a
# half-width "!" beside full-width letters. The screens' texts keep theirs as the screens draw them.
MARKS = {"！": "!"}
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
# A student's name that an event gives an honorific of its own.
NAMED_STUDENT = re.compile(r"\{(student|first_name|second_name)\}\]?(君|さん)")
JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff\uff66-\uff9f]")
OTHER_FOLDERS = ("debug_menu.tsv", "publisher")


def check_content(content):
    sources = sorted((content.folder / "events").glob("*.events"))
    sources += sorted(path for path in content.folder.glob("t*/**/*.tsv") if not is_other(path))
    for path in sources:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            forms = FORMS if SCREEN_TEXTS in path.relative_to(content.folder).parts else FORMS | MARKS
            for text in japanese_texts(path, line):
                for wrong, right in forms.items():
                    if wrong in text and not any(title in text for title in TITLES):
                        content.problems.flaw(content.where(path, number), f'write "{wrong}" as "{right}"')
                for named in NAMED_STUDENT.finditer(text):
                    reason = f"call {{{named[1]}}} by the honorific that comes with it"
                    content.problems.flaw(content.where(path, number), reason)


def is_other(path):
    return any(part in str(path) for part in OTHER_FOLDERS)


def japanese_texts(path, line):
    if line.lstrip().startswith("#"):
        return []
    if path.suffix == ".events":
        return [line.split(" | ")[0]] if " | " in line else []
    return [cell for cell in line.split("\t") if JAPANESE.search(cell)]
