#!/usr/bin/env python3
"""Synthesises the game's small sound effects and music loop as mono 16-bit 22050 Hz WAV files.

Run from anywhere: `python3 tools/make_sounds.py [output folder]` (default: content/audio next to this tool).
The output is deterministic (fixed random seed), so re-running it gives byte-identical files.
Only the standard library is used.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(n, attack, release, total):
    """Linear attack, exponential-ish release over `total` samples."""
    a = int(RATE * attack)
    r = int(RATE * release)
    if n < a:
        return n / max(1, a)
    if n > total - r:
        return max(0.0, (total - n) / max(1, r))
    return 1.0


def tone(freq, seconds, volume=0.5, attack=0.005, release=0.05, harmonics=(1.0,), decay=0.0):
    total = int(RATE * seconds)
    out = []
    for n in range(total):
        t = n / RATE
        value = 0.0
        for index, weight in enumerate(harmonics):
            value += weight * math.sin(2 * math.pi * freq * (index + 1) * t)
        value *= volume * envelope(n, attack, release, total) * math.exp(-decay * t)
        out.append(value)
    return out


def mix(*tracks):
    length = max(len(track) for track in tracks)
    out = [0.0] * length
    for track in tracks:
        for i, value in enumerate(track):
            out[i] += value
    return out


def concat(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def noise(seconds, volume, seed, smoothing=0.0):
    rng = random.Random(seed)
    out = []
    last = 0.0
    for _ in range(int(RATE * seconds)):
        value = rng.uniform(-1.0, 1.0)
        last = smoothing * last + (1.0 - smoothing) * value
        out.append(last * volume)
    return out


def tap():
    # A short wooden click: a fast-decaying low sine plus a tick of noise.
    body = tone(660, 0.06, volume=0.6, attack=0.001, release=0.03, decay=60)
    tick = noise(0.01, 0.3, seed=1)
    return mix(body, tick)


def sizzle_loop():
    # Crackling frying noise; the loop's ends fade into each other so it repeats without a click.
    seconds = 1.5
    base = noise(seconds, 0.25, seed=2, smoothing=0.3)
    rng = random.Random(3)
    crackle = [0.0] * len(base)
    for _ in range(90):
        start = rng.randrange(len(base))
        strength = rng.uniform(0.2, 0.5)
        for k in range(60):
            if start + k < len(crackle):
                crackle[start + k] += strength * rng.uniform(-1, 1) * math.exp(-k / 12)
    out = mix(base, crackle)
    fade = int(RATE * 0.1)
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + out[len(out) - fade + i] * (1 - w)
    return out[: len(out) - fade]


def ambient_loop():
    # A soft street murmur under the kitchen: slow, heavily smoothed noise with a gentle swell, its ends
    # cross-faded so it loops without a seam.
    seconds = 4.0
    base = noise(seconds, 0.5, seed=4, smoothing=0.97)
    swell = [0.6 + 0.4 * math.sin(2 * math.pi * i / len(base)) for i in range(len(base))]
    out = [b * w for b, w in zip(base, swell)]
    fade = int(RATE * 0.3)
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + out[len(out) - fade + i] * (1 - w)
    return out[: len(out) - fade]


def switch_on():
    # Two quick rising blips.
    return concat(tone(880, 0.05, volume=0.4, release=0.02), tone(1320, 0.07, volume=0.4, release=0.04))


def switch_off():
    # The same blips falling.
    return concat(tone(1320, 0.05, volume=0.4, release=0.02), tone(880, 0.07, volume=0.4, release=0.04))


def ding():
    # A bell: a fundamental with inharmonic partials, long decay.
    return tone(1318.5, 0.7, volume=0.45, attack=0.002, release=0.2, harmonics=(1.0, 0.0, 0.4, 0.0, 0.2), decay=5)


def coin():
    # Two quick rising notes.
    return concat(tone(988, 0.06, volume=0.4, release=0.01, harmonics=(1.0, 0.3)),
                  tone(1319, 0.2, volume=0.4, release=0.12, harmonics=(1.0, 0.3), decay=8))


def burn():
    # A falling buzz with hiss.
    total = int(RATE * 0.6)
    out = []
    phase = 0.0
    for n in range(total):
        t = n / RATE
        freq = 220 * (1 - 0.6 * t / 0.6)
        phase += 2 * math.pi * freq / RATE
        square = 1.0 if math.sin(phase) >= 0 else -1.0
        out.append(0.25 * square * envelope(n, 0.005, 0.2, total))
    return mix(out, noise(0.6, 0.15, seed=4, smoothing=0.5))


def cooked():
    # A dish is ready: a soft rising pop with a short bell tail.
    pop = tone(740, 0.05, volume=0.35, attack=0.002, release=0.03, decay=30)
    bell = tone(1480, 0.3, volume=0.25, attack=0.002, release=0.15, harmonics=(1.0, 0.0, 0.3), decay=10)
    return concat(pop, bell)


def trash():
    # A dish thrown away: a low thud under a short falling swish of noise.
    thud = tone(110, 0.18, volume=0.5, attack=0.002, release=0.1, harmonics=(1.0, 0.5), decay=18)
    swish = noise(0.18, 0.25, seed=5, smoothing=0.6)
    fade = [s * (1 - i / len(swish)) for i, s in enumerate(swish)]
    return mix(thud, fade)


def whoosh():
    # Icons take off: a breath of noise that swells and fades.
    total = int(RATE * 0.35)
    base = noise(0.35, 0.4, seed=6, smoothing=0.85)
    return [b * math.sin(math.pi * i / total) for i, b in enumerate(base)]


def pop():
    # An icon lands on its counter: a short bright blip.
    return tone(1760, 0.08, volume=0.35, attack=0.001, release=0.05, harmonics=(1.0, 0.25), decay=25)


def jingle(notes, step):
    parts = []
    for freq in notes:
        if freq == 0:
            parts.append(silence(step))
        else:
            parts.append(tone(freq, step, volume=0.35, release=step * 0.5, harmonics=(1.0, 0.5, 0.25)))
    return concat(*parts)


def win():
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.5
    return concat(jingle([c5, e5, g5], 0.12), tone(c6, 0.6, volume=0.4, release=0.4, harmonics=(1.0, 0.5, 0.25)))


def lose():
    g4, fs4, f4, e4 = 392.0, 369.99, 349.23, 329.63
    return concat(jingle([g4, fs4, f4], 0.22), tone(e4, 0.7, volume=0.35, release=0.5, harmonics=(1.0, 0.5)))


def music_loop():
    # Two bars of eighth notes at 120 beats a minute (4 seconds): a bass line and a melody that end on a rest, so
    # the loop repeats without a seam.
    beat = 0.25
    bass_notes = [130.81, 0, 196.0, 0, 174.61, 0, 196.0, 0] * 2
    melody_notes = [523.25, 587.33, 659.25, 783.99, 659.25, 587.33, 523.25, 0,
                    587.33, 659.25, 698.46, 783.99, 880.0, 783.99, 659.25, 0]
    bass = concat(*[silence(beat) if f == 0 else tone(f, beat, volume=0.3, release=0.08, harmonics=(1.0, 0.6, 0.3))
                    for f in bass_notes])
    melody = concat(*[silence(beat) if f == 0 else tone(f, beat, volume=0.18, release=0.1, harmonics=(1.0, 0.2))
                      for f in melody_notes])
    return mix(bass, melody)


def roller_loop():
    # The hot-dog roller: a low electric hum with a slow wobble and a few soft pops of fat; ends cross-faded.
    seconds = 2.0
    total = int(RATE * seconds)
    hum = [0.12 * math.sin(2 * math.pi * 100 * n / RATE) * (0.8 + 0.2 * math.sin(2 * math.pi * n / total))
           for n in range(total)]
    base = noise(seconds, 0.1, seed=5, smoothing=0.6)
    rng = random.Random(6)
    pops = [0.0] * total
    for _ in range(24):
        start = rng.randrange(total)
        strength = rng.uniform(0.15, 0.35)
        for k in range(80):
            if start + k < total:
                pops[start + k] += strength * rng.uniform(-1, 1) * math.exp(-k / 16)
    out = mix(hum, base, pops)
    fade = int(RATE * 0.1)
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + out[len(out) - fade + i] * (1 - w)
    return out[: len(out) - fade]


def tune(bass_notes, melody_notes, beat, bass_harmonics=(1.0, 0.6, 0.3), melody_harmonics=(1.0, 0.2)):
    """A loop of a bass line and a melody in notes of one beat (0 is a rest); the melody should end on a rest
    so the loop repeats without a seam."""
    bass = concat(*[silence(beat) if f == 0 else tone(f, beat, volume=0.3, release=beat * 0.3,
                                                       harmonics=bass_harmonics) for f in bass_notes])
    melody = concat(*[silence(beat) if f == 0 else tone(f, beat, volume=0.18, release=beat * 0.4,
                                                         harmonics=melody_harmonics) for f in melody_notes])
    return mix(bass, melody)


def music_loop_r2():
    # The hot-dog truck by the sea: a bouncy island tune in F at 132 beats a minute, offbeat bass, eight bars of
    # eighth notes over two bars.
    f3, c3, bb2, a3 = 174.61, 130.81, 116.54, 220.0
    bass = [f3, 0, f3, c3, bb2, 0, bb2, c3, f3, 0, a3, 0, c3, 0, c3, 0]
    f5, g5, a5, c6, d6, bb5 = 698.46, 783.99, 880.0, 1046.5, 1174.66, 932.33
    melody = [a5, c6, a5, g5, f5, 0, g5, a5, bb5, a5, g5, f5, g5, 0, 0, 0]
    return tune(bass, melody, 60.0 / 132.0 / 2, bass_harmonics=(1.0, 0.8, 0.2), melody_harmonics=(1.0, 0.5, 0.25))


def iron_loop():
    # The cone iron: a soft hiss of batter on hot plates with a gentle tick of the hinges; ends cross-faded.
    seconds = 1.8
    base = noise(seconds, 0.18, seed=7, smoothing=0.75)
    total = len(base)
    ticks = [0.0] * total
    for start in range(0, total, int(RATE * 0.45)):
        for k in range(40):
            if start + k < total:
                ticks[start + k] += 0.2 * math.sin(2 * math.pi * 1800 * k / RATE) * math.exp(-k / 8)
    out = mix(base, ticks)
    fade = int(RATE * 0.1)
    for i in range(fade):
        w = i / fade
        out[i] = out[i] * w + out[len(out) - fade + i] * (1 - w)
    return out[: len(out) - fade]


def music_loop_r3():
    # The ice-cream truck in the park: a light music-box tune in G at 108 beats a minute over a waltzing bass,
    # two bars of three beats in eighth notes.
    g2, d3, c3 = 98.0, 146.83, 130.81
    bass = [g2, 0, d3, 0, d3, 0, c3, 0, g2, 0, d3, 0]
    g5, a5, b5, d6, e6 = 783.99, 880.0, 987.77, 1174.66, 1318.51
    melody = [d6, b5, g5, b5, d6, e6, d6, b5, a5, g5, 0, 0]
    return tune(bass, melody, 60.0 / 108.0 / 2, bass_harmonics=(1.0, 0.4), melody_harmonics=(1.0, 0.0, 0.3, 0.0, 0.1))


def map_music_loop():
    # The map's calmer tune: two bars of a slow waltz (three beats a bar at 90 a minute, 4 seconds), soft bass
    # on the first beat and a gentle melody in quarter notes, ending on a rest so the loop has no seam.
    beat = 60.0 / 90.0
    bar_bass = [(196.0, beat), (0, beat * 2), (146.83, beat), (0, beat * 2)]
    melody_notes = [659.25, 587.33, 523.25, 587.33, 659.25, 0]
    bass = concat(*[silence(d) if f == 0 else tone(f, d, volume=0.28, release=d * 0.6, harmonics=(1.0, 0.4))
                    for f, d in bar_bass])
    melody = concat(*[silence(beat) if f == 0 else tone(f, beat, volume=0.16, release=beat * 0.5, harmonics=(1.0, 0.3, 0.1))
                      for f in melody_notes])
    return mix(bass, melody)


def write(folder, name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))
    return path


SOUNDS = {
    "tap": tap,
    "sizzle_loop": sizzle_loop,
    "ambient_loop": ambient_loop,
    "switch_on": switch_on,
    "switch_off": switch_off,
    "ding": ding,
    "coin": coin,
    "burn": burn,
    "win": win,
    "lose": lose,
    "music_loop": music_loop,
    "map_music_loop": map_music_loop,
    "cooked": cooked,
    "trash": trash,
    "whoosh": whoosh,
    "pop": pop,
    "roller_loop": roller_loop,
    "music_loop_r2": music_loop_r2,
    "iron_loop": iron_loop,
    "music_loop_r3": music_loop_r3,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "content", "audio"))
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        path = write(folder, name, make())
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
