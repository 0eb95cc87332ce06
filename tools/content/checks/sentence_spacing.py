"""Checks that a sentence which follows a "!" or a "?" on the same line stands a space apart from it: "At last!
Practice time!", "待ってました! 練習だー!". The Japanese texts write that space half-width, as they write the
"!" and the spaces between their words, and the game's wrap puts a line break in its place."""

import re

from checks.word_forms import english_texts, japanese_texts, text_sources

# A run of marks that ends a sentence, the mark-up that the reader does not see (emphasis, colours), and what
# follows: a full-width space, or with no space at all the first letter of the next sentence, an opening
# bracket or an argument, which stands for a word. A line break parts two sentences as a space does.
RUN_ON = re.compile(
    r"(?P<marks>[!?！？]+)(?:<(?!br>|\d+>)[^>]*>|[\[\]])*(?:(?P<wide>\u3000)|(?=[^\W_]|[「｢『（({]|<\d+>))"
)
# Letters to either side of the marks that a flaw quotes.
CONTEXT = 3
# The cries that the crowd and the umpire run together as they shout them, and the notice of the coin shop,
# which the game shows as they stand.
AS_THEY_STAND = {
    "ヘイ!ヘイ!ヘイ!",
    "かっとばせ!<1>!",
    "ﾌﾚｰ!ﾌﾚｰ!<1>!",
    "ｽﾄﾗｲｸ!ﾊﾞｯﾀｰｱｳｯ!",
    "デッド!大丈夫?",
    "さらに、画面の回転に対応しました!!｢ｼｽﾃﾑを設定｣-｢設定変更｣から横回転のON/OFFが切り替えられます。 ",
}


def check_content(content):
    for path in text_sources(content):
        lines = path.read_text(encoding="utf-8").splitlines()
        japanese = [(number, text) for number, line in enumerate(lines, 1) for text in japanese_texts(path, line)]
        screen_texts = "text" in path.relative_to(content.folder).parts
        for number, text in japanese + list(english_texts(path, screen_texts)):
            for reason in spacing_faults(text):
                content.problems.flaw(content.where(path, number), reason)


def spacing_faults(text):
    """Why each mark that ends a sentence of the text stands wrongly against the next one."""
    if text in AS_THEY_STAND:
        return
    for run in RUN_ON.finditer(text):
        around = text[max(run.start() - CONTEXT, 0) : run.end() + CONTEXT]
        if run["wide"]:
            yield f'write the space after the "{run["marks"]}" of "{around}" half-width'
        else:
            yield f'leave a space after the "{run["marks"]}" of "{around}"'
