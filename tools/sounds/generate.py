#!/usr/bin/env python3
"""Writes assets/sounds. Levels, variation and voice limits are in assets/data/sounds.json.

The table is wood and acrylic; the jingles are marimba and small bells, in C major so that they can overlap.
"""

import math
from pathlib import Path
from random import Random

from synth import band, glide, looped, mix, noise, pitch, ring, room, save, shaped, trimmed

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"

# Modes as (frequency, gain, decay). A small hard disc rings high and briefly; the board under it, low and longer.
DISC = [(1850, 0.7, 0.008), (2750, 1, 0.0065), (4150, 0.6, 0.004), (6100, 0.3, 0.0025), (930, 0.35, 0.009)]
BOARD = [(190, 0.8, 0.028), (345, 1, 0.02), (560, 0.6, 0.014)]
FRAME = [(430, 0.8, 0.017), (720, 1, 0.013), (1180, 0.7, 0.009), (1950, 0.4, 0.005), (3100, 0.2, 0.003)]
CLOCK = [(1250, 1, 0.011), (2080, 0.45, 0.006), (3400, 0.2, 0.003)]
COIN = [(3300, 1, 0.045), (5150, 0.6, 0.03), (7700, 0.3, 0.018)]


def knock(body, random, tuning=1.0):
    """No two pieces are struck in the same spot, so each knock weighs the modes anew."""
    modes = [(frequency * tuning * random.uniform(0.95, 1.05), gain * random.uniform(0.7, 1.1), decay)
             for frequency, gain, decay in body]
    contact = shaped(band(noise(0.012, random), 2.5 * body[1][0] ** 0.9 * tuning, quality=0.6), lambda t: (1 - t) ** 4)
    return mix((0, 1, ring(modes, attack=0.0001)), (0, 1.6, contact))


def marimba(note, decay=0.13):
    base = pitch(note)
    return ring([(base, 1, decay), (base * 2, 0.12, decay / 2), (base * 3.98, 0.28, decay / 4),
                 (base * 9.2, 0.06, decay / 10)], attack=0.001)


def bell(note, decay=0.22):
    base = pitch(note)
    return ring([(base, 1, decay), (base * 1.003, 0.3, decay), (base * 2, 0.25, decay / 1.6),
                 (base * 3.01, 0.1, decay / 3), (base * 5.4, 0.04, decay / 6)], attack=0.0015)


def horn(note, seconds):
    tone = glide(pitch(note), pitch(note), seconds, (1, 0.55, 0.35, 0.18, 0.09, 0.04))
    return shaped(tone, lambda t: min(1, t * seconds / 0.025) * (1 - t) ** 0.9)


def melody(instrument, notes, step):
    return mix(*((index * step, 1, instrument(note)) for index, note in enumerate(notes.split())))


def whoosh(random, seconds, start, end):
    return shaped(band(noise(seconds, random), start, end, 1.8), lambda t: math.sin(math.pi * t) ** 2)


def sparkle(random, seconds, count):
    notes = "C7 D7 E7 G7 A7 G6 A6".split()
    return mix(*((seconds * (index + random.random()) / count, 1 - 0.7 * index / count, bell(random.choice(notes), 0.06))
                 for index in range(count)))


def puck(random):
    return room(mix((0, 1, knock(DISC, random)), (0.001, 0.14, knock(BOARD, random))), 0.07, 0.12)


def wall(random):
    return room(mix((0, 1, knock(FRAME, random)), (0, 0.45, knock(BOARD, random)), (0, 0.3, knock(DISC, random, 0.9))),
                0.07, 0.12)


def release(random):
    return mix((0, 1, knock(FRAME, random, 1.45)), (0, 0.4, knock(BOARD, random)),
               (0.005, 0.7, whoosh(random, 0.2, 2600, 900)))


def place(random):
    return mix((0, 0.8, knock(FRAME, random, 1.25)), (0, 0.5, knock(BOARD, random)),
               (0.045, 0.22, knock(DISC, random, 0.8)))


def pocket(random):
    """Over the lip, into the net, and a short rattle against what lies there."""
    thump = shaped(glide(260, 120, 0.16, (1, 0.3)), lambda t: min(1, t * 40) * (1 - t) ** 3)
    rattle = [(start, gain, knock(DISC, random, 0.62)) for start, gain in ((0.15, 0.3), (0.215, 0.17), (0.255, 0.08))]
    return room(mix((0, 0.4, knock(FRAME, random, 1.3)), (0.06, 1.3, thump), (0.06, 0.55, knock(BOARD, random, 1.15)),
                    (0.04, 0.5, whoosh(random, 0.14, 1500, 700)), *rattle), 0.1, 0.2)


def drag(random):
    """Acrylic on powdered wood. Filtering two rounds of the same noise and keeping the second leaves no seam."""
    grain = noise(1, random) * 2
    hiss = mix((0, 1, band(band(grain, 1300, quality=0.7), 1700, quality=0.6)), (0, 0.6, band(grain, 380, quality=2)))
    return hiss[len(hiss) // 2:]


def swipe(random):
    return mix((0, 1, whoosh(random, 0.2, 600, 1900)),
               (0, 0.06, shaped(glide(330, 520, 0.2), lambda t: math.sin(math.pi * t) ** 2)))


def foul(_):
    def droop(start, end, seconds):
        return shaped(glide(pitch(start), pitch(end), seconds, (1, 0.35, 0.3, 0.1, 0.08)),
                      lambda t: min(1, t * 25) * (1 - t) ** 1.2)

    return room(mix((0, 1, droop("Eb4", "D4", 0.18)), (0.17, 1, droop("B3", "G3", 0.42))), 0.15, 0.3)


def queen_cover(random):
    return room(mix((0, 1, melody(bell, "G5 C6 E6 G6", 0.085)), (0, 0.7, melody(marimba, "C5 E5 G5 C6", 0.085)),
                    (0.3, 0.22, sparkle(random, 0.45, 7))), 0.3)


def queen_fail(_):
    return room(mix((0, 1, melody(marimba, "G4 Eb4", 0.15)), (0.3, 1, marimba("C4", 0.2))), 0.2)


def clock(random):
    return looped(mix((0.002, 1, knock(CLOCK, random)), (0.502, 0.8, knock(CLOCK, random, 0.78))), 1)


def message(_):
    bubble = shaped(glide(480, 1050, 0.07), lambda t: math.sin(math.pi * t ** 0.6))
    return room(mix((0, 1, bubble), (0.065, 0.6, bell("E6", 0.06))), 0.15, 0.2)


def finding(_):
    notes, step = "C5 G4 E5 G4 D5 G4 A4 G4 C5 G4 E5 G5 D5 G4 A4 G4".split(), 0.15
    pattern = mix(*((0.002 + index * step, 0.5 if index % 2 else 1, marimba(note, 0.07))
                    for index, note in enumerate(notes)))
    return looped(room(pattern, 0.2), step * len(notes))


def found(random):
    return room(mix((0, 0.6, knock(BOARD, random)), (0, 1, marimba("G4")), (0.11, 0.7, melody(marimba, "C5 E5", 0)),
                    (0.11, 0.6, melody(bell, "G5 C6", 0.01))), 0.3)


def winner(random):
    call = [(start, 0.8, horn(note, 0.17)) for start, note in ((0, "G4"), (0.14, "C5"), (0.28, "E5"), (0.66, "E5"))]
    chord = [(0.8, 0.5, horn(note, 1.1)) for note in "C4 G4 C5 E5 G5".split()]
    drums = [(start, 0.6, knock(BOARD, random, 0.65)) for start in (0, 0.42, 0.8)]
    return room(mix(*call, (0.42, 0.9, horn("G5", 0.26)), *chord, *drums, (0.8, 0.5, melody(bell, "C6 E6 G6 C7", 0.07)),
                    (1, 0.25, sparkle(random, 0.9, 12))), 0.3, 0.7)


def unlock(random):
    """A key turns, the lid lifts and the light comes out."""
    return room(mix((0, 0.5, knock(CLOCK, random, 1.5)), (0.08, 0.6, knock(CLOCK, random, 1.15)),
                    (0.18, 0.9, knock(BOARD, random)), (0.18, 0.2, knock(COIN, random, 0.55)),
                    (0.2, 1.2, whoosh(random, 0.5, 400, 3600)),
                    (0.34, 0.5, melody(bell, "C5 G5 C6 D6 E6 G6", 0.055))), 0.25)


def summary(random):
    return room(mix((0, 1, melody(marimba, "C5 E5 G5 A5", 0.08)), (0.34, 0.55, melody(bell, "E5 G5 C6 E6", 0.012)),
                    (0.4, 0.2, sparkle(random, 0.4, 6))), 0.3)


def card(random):
    return room(mix((0, 1.6, whoosh(random, 0.12, 1200, 4200)), (0.08, 0.8, melody(bell, "A5 E6", 0.06))), 0.25, 0.3)


def coins(random):
    count = 16
    return room(mix(*((0.055 * index + random.uniform(0, 0.025), random.uniform(0.55, 1) * (1 - 0.5 * index / count),
                       knock(COIN, random, random.uniform(0.72, 0.9) + 0.012 * index)) for index in range(count))),
                0.15, 0.25)


def box(random):
    return room(mix((0, 0.7, knock(FRAME, random, 0.8)), (0, 1, whoosh(random, 0.25, 500, 2600)),
                    (0.12, 0.7, melody(bell, "E5 A5 C6", 0.06)), (0.28, 0.18, sparkle(random, 0.3, 5))), 0.25)


ONE_SHOTS = [swipe, foul, queen_cover, queen_fail, message, found, winner, unlock, summary, card, coins, box]
VARIATIONS = {puck: 5, wall: 4, release: 2, place: 2, pocket: 3}
LOOPS = [drag, clock, finding]


def main():
    def write(name, recipe, finish):
        save(FOLDER / f"{name.replace('_', '-')}.wav", finish(recipe(Random(name))))

    for recipe in ONE_SHOTS:
        write(recipe.__name__, recipe, trimmed)
    for recipe, count in VARIATIONS.items():
        for number in range(count):
            write(f"{recipe.__name__}-{number}", recipe, trimmed)
    for recipe in LOOPS:
        write(recipe.__name__, recipe, list)


if __name__ == "__main__":
    main()
