"""Building blocks of sound. A signal is a NumPy array of mono samples; times are in seconds."""
import numpy as np

RATE = 32000


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Straight lines through values spread evenly over the time."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def tone(hertz, seconds, partials=(1,)):
    """A tone of the given harmonic strengths. `hertz` is a number or a curve."""
    hertz = np.broadcast_to(hertz, samples(seconds))
    phase = np.cumsum(hertz) * 2 * np.pi / RATE
    audible = RATE * 0.45 / hertz.max()
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(partials, 1) if strength and n < audible)


def square(count=15):
    return [1 / n if n % 2 else 0 for n in range(1, count + 1)]


def saw(count=16):
    return [1 / n for n in range(1, count + 1)]


def noise(seconds, seed=0):
    return np.random.RandomState(seed).uniform(-1, 1, samples(seconds))


def shaped(signal, gain_at):
    """Filters by a gain for each frequency."""
    spectrum = np.fft.rfft(signal) * gain_at(np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6)
    return np.fft.irfft(spectrum, len(signal))


def band(signal, low, high):
    return shaped(signal, lambda hertz: 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)))


def decay(signal, seconds):
    """Dies away to a third in the given time."""
    return faded(signal * np.exp(-np.arange(len(signal)) / RATE / seconds), 0.001, 0.01)


def faded(signal, attack, release):
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def swelled(signal, *levels):
    return signal * np.interp(np.linspace(0, 1, len(signal)), np.linspace(0, 1, len(levels)), levels)


def normalised(signal, peak=1.0):
    return signal * peak / np.abs(signal).max()


def mix(*layers):
    """Adds signals; a layer given as (start, signal) begins later."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start:start + len(signal)] += signal
    return total


def echoed(signal, delay, strength, repeats=3):
    return mix(*[(delay * n, signal * strength ** n) for n in range(repeats + 1)])


def looped(signal, seconds):
    """Folds whatever rings past the end onto the start, so that the loop has no seam."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def levelled(signal, loudness, ceiling=0.85):
    """Brings the loudest tenth of a second to `loudness` (RMS) and rounds off peaks below the ceiling."""
    window = min(samples(0.1), len(signal))
    energy = np.concatenate([[0], np.cumsum(signal ** 2)])
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return ceiling * np.tanh(signal * loudness / loudest / ceiling)
