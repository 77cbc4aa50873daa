"""A small synthesiser. A signal is a list of floats at RATE samples per second."""

import math
import struct
import wave

RATE = 32000
TAU = 2 * math.pi
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frames(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "A4" or "Eb5"."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[0]] - (note[1] == "b")) / 12)


def mix(*parts):
    """Sums (start in seconds, gain, signal) triples."""
    total = [0.0] * max(frames(start) + len(signal) for start, _, signal in parts)
    for start, gain, signal in parts:
        for index, sample in enumerate(signal, frames(start)):
            total[index] += gain * sample
    return total


def ring(modes, attack=0.0003):
    """A struck body, as (frequency, gain, seconds to fall to 1/e) modes."""
    signal = [0.0] * frames(7 * max(decay for _, _, decay in modes))
    for frequency, gain, decay in modes:
        if frequency > 0.45 * RATE:
            continue
        for index in range(min(len(signal), frames(9 * decay))):
            time = index / RATE
            signal[index] += gain * math.sin(TAU * frequency * time) * math.exp(-time / decay)
    return [sample * (1 - math.exp(-index / (attack * RATE))) for index, sample in enumerate(signal)]


def noise(seconds, random):
    return [random.uniform(-1, 1) for _ in range(frames(seconds))]


def band(signal, start, end=None, quality=1.0):
    """A band-pass filter whose centre glides from one frequency to another."""
    result, first, second = [], 0.0, 0.0
    for index, sample in enumerate(signal):
        centre = start * ((end or start) / start) ** (index / len(signal))
        warp = math.tan(math.pi * centre / RATE)
        passed = (first + warp * (sample - second)) / (1 + warp * (warp + 1 / quality))
        first = 2 * passed - first
        second += 2 * warp * passed
        result.append(passed / quality)
    return result


def shaped(signal, envelope):
    """Applies a function of the progress, 0 to 1."""
    return [sample * envelope(index / len(signal)) for index, sample in enumerate(signal)]


def glide(start, end, seconds, harmonics=(1,)):
    signal, phase, length = [], 0.0, frames(seconds)
    for index in range(length):
        phase += TAU * start * (end / start) ** (index / length) / RATE
        signal.append(sum(gain * math.sin(number * phase) for number, gain in enumerate(harmonics, 1)))
    return signal


def room(signal, amount, seconds=0.5):
    """Reverberation from parallel damped combs."""
    dry = signal + [0.0] * frames(seconds)
    result = list(dry)
    for delay in (0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533):
        line, damped, feedback = [0.0] * frames(delay), 0.0, 0.001 ** (delay / (seconds * 1.5))
        for index, sample in enumerate(dry):
            echo = line[index % len(line)]
            damped += 0.55 * (echo - damped)
            line[index % len(line)] = sample + feedback * damped
            result[index] += amount * damped / 3
    return result


def looped(signal, seconds):
    """Folds whatever rings past the end back onto the start, so that the loop has no seam."""
    result = [0.0] * frames(seconds)
    for index, sample in enumerate(signal):
        result[index % len(result)] += sample
    return result


def trimmed(signal):
    """Drops the inaudible tail and brings the end to rest."""
    floor = 0.004 * max(map(abs, signal))
    length = max(index for index, sample in enumerate(signal) if abs(sample) > floor) + 1
    return [sample * min(1, (length - 1 - index) / (0.15 * length)) for index, sample in enumerate(signal[:length])]


def save(path, signal):
    scale = 0.89 * 32767 / max(map(abs, signal))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * scale) for sample in signal)))
