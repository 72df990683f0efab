#!/usr/bin/env python3
"""Checks data/sounds against sounds.json and prints a loudness table.

Loudness is the RMS of the loudest 100 ms after a simple hearing weighting (low cut, presence lift),
the measure the generator levels effects by. Every listed file must exist as 16-bit PCM WAV at the listed rate, channels and length, must not be
silent or clipped, and a loop must join its last frame to its first without a jump.
Exits 1 on any failure.   tools/sound-synth/check.py [sounds-dir]
"""
import json
import math
import os
import struct
import sys
import wave

here = os.path.dirname(os.path.abspath(__file__))
folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "sounds")
meta = json.load(open(os.path.join(folder, "sounds.json")))
failures = []


def db(v):
    return 20 * math.log10(v) if v > 0 else -200.0


def biquad(x, b0, b1, b2, a1, a2):
    y, z1, z2 = [], 0.0, 0.0
    for v in x:
        o = b0 * v + z1
        z1 = b1 * v - a1 * o + z2
        z2 = b2 * v - a2 * o
        y.append(o)
    return y


def weighted(x, rate):
    """Low cut at 60 Hz and a +4 dB shelf above 1.5 kHz: bass counts less, presence more, as heard."""
    w = 2 * math.pi * 60 / rate
    c, al = math.cos(w), math.sin(w) / (2 * 0.5)
    a0 = 1 + al
    x = biquad(x, (1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0)
    A, w = 10 ** (4 / 40), 2 * math.pi * 1500 / rate
    c, al = math.cos(w), math.sin(w) / (2 * 0.707)
    sa = 2 * math.sqrt(A) * al
    a0 = (A + 1) - (A - 1) * c + sa
    return biquad(x, A * ((A + 1) + (A - 1) * c + sa) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
                  A * ((A + 1) + (A - 1) * c - sa) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
                  ((A + 1) - (A - 1) * c - sa) / a0)


def loudest(e, win):
    """Mean of e over its loudest window of `win` items."""
    acc = sum(e[:win])
    best = acc
    for i in range(win, len(e)):
        acc += e[i] - e[i - win]
        best = max(best, acc)
    return best / win


print(f"{'file':<18}{'kind':<6}{'sec':>7}{'ch':>3}{'peak dBFS':>10}{'RMS dBFS':>9}{'loudness':>9}  loop")
listed = set()
for s in meta["sounds"]:
    name, path = s["file"], os.path.join(folder, s["file"])
    listed.add(name)
    if not os.path.exists(path):
        failures.append(f"{name}: missing")
        continue
    with wave.open(path) as w:
        ch, width, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        data = struct.unpack(f"<{n * ch}h", w.readframes(n)) if width == 2 else ()
    if width != 2 or rate != meta["sampleRate"] or ch != s["channels"] or n != s["frames"]:
        failures.append(f"{name}: {width * 8}-bit {rate} Hz {ch} ch {n} frames, listed otherwise")
        continue
    x = [v / 32768.0 for v in data]
    peak = max(abs(v) for v in x)
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    win = min(n, rate // 10)
    energy = [0.0] * n
    for k in range(ch):
        for i, v in enumerate(weighted(x[k::ch], rate)):
            energy[i] += v * v / ch
    loud = math.sqrt(loudest(energy, win))
    seam = ""
    if s["loop"]:
        for c in range(ch):
            step = sum(abs(x[i * ch + c] - x[(i - 1) * ch + c]) for i in range(1, n)) / (n - 1)
            jump = abs(x[c] - x[(n - 1) * ch + c])
            seam = f"seam {jump / step:.2f}x mean step"
            if jump > 4 * step + 1e-3:
                failures.append(f"{name}: loop seam jumps {jump:.4f} (mean step {step:.4f})")
    print(f"{name:<18}{s['kind']:<6}{n / rate:7.3f}{ch:3d}{db(peak):10.1f}{db(rms):9.1f}{db(loud):9.1f}  {seam}")
    if peak >= 32767 / 32768.0:
        failures.append(f"{name}: clipped")
    if db(loud) < -30:
        failures.append(f"{name}: nearly silent ({db(loud):.1f} dB)")

strays = sorted(f for f in os.listdir(folder) if f.endswith(".wav") and f not in listed)
failures += [f"{f}: not listed in sounds.json" for f in strays]
size = sum(os.path.getsize(os.path.join(folder, f)) for f in os.listdir(folder))
print(f"{len(listed)} sounds, {size / 1e6:.2f} MB")
for f in failures:
    print("FAIL", f)
sys.exit(1 if failures else 0)
