"""Renders every row of the sound index, from its tune or its effect function, to Ogg Vorbis."""

import subprocess

from problems import ContentError
from sources import TOOLS, load_module

# The RMS of a sound's loudest moment. Music stays under the effects.
MUSIC_LOUDNESS, EFFECT_LOUDNESS = 0.17, 0.2


def build_sounds(content):
    folder = content.folder / "sound"
    synthesiser = [TOOLS / "sound.py", *sorted((TOOLS / "synth").glob("*.py"))]
    for row in content.sounds:
        name = row.name.lower()
        tune = folder / "tunes" / f"{name}.tune"
        source = tune if tune.exists() else folder / "effects.py"
        with content.problems.at(row.where):
            ogg = content.cached([name, source, *synthesiser], lambda: encode(render(content, name, source)))
            content.add_sound(row.name, ogg)


def render(content, name, source):
    # NumPy is slow to import, and a build that finds everything cached does without it.
    from synth.signal import levelled
    from synth.tune import Tune

    if source.suffix == ".tune":
        return levelled(Tune(source.read_text(), content.where(source)).render(), MUSIC_LOUDNESS)
    effect = getattr(load_module(source), name, None)
    if effect is None:
        raise ContentError(f"write content/sound/tunes/{name}.tune, or {name}() in content/sound/effects.py")
    return levelled(effect(), EFFECT_LOUDNESS)


def encode(signal):
    from synth.signal import RATE

    # A fixed stream serial number makes the bytes repeatable.
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=4", "--serial=1", "-"]
    pcm = (signal * 32767).astype("<i2").tobytes()
    return subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout
