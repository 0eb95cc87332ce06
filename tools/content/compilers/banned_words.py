"""Compiles content/banned_words.txt into the word files that entered names are checked against."""

SEPARATOR = "、"
FILES = ("banwords.txt", "banwordstishen.txt")  # The second is read by a build under store review.


def compile_content(content):
    source = content.folder / "banned_words.txt"
    if not source.exists():
        return
    lines = [line.strip() for line in source.read_text(encoding="utf-8").splitlines()]
    words = SEPARATOR.join(line for line in lines if line and not line.startswith("#"))
    for name in FILES:
        content.add_asset(name, words)
