#!/usr/bin/env python3
"""Writes the program's three sounds into data/:

    TLmai1.wav  start                       a soft rising two-note chime
    TLmai2.wav  message, also a right answer a single soft bell
    TLmai3.wav  warning, also a wrong answer a low short double tone

16-bit PCM, mono, 22050 Hz. The sounds are kept quiet (peak about a quarter of full scale)
because they play many times a day while the user trains. Every tone starts with a short
raised-cosine fade-in and ends with a fade-out down to exact silence, so nothing clicks.
Standard library only; the output is the same on every run. Run from anywhere:
    python3 scripts/make_sounds.py
"""
import math
import struct
import wave
from pathlib import Path

DATA = Path(__file__).resolve().parent.parent / "data"
RATE = 22050
PEAK = 0.26  # of full scale


def tone(freq, seconds, partials=((1.0, 1.0),), decay=6.0, attack=0.008, release=0.04):
    """One note: a sum of partials (frequency ratio, amplitude) under an exponential decay,
    with a raised-cosine fade-in and fade-out. Returns floats in -1..1."""
    n = int(RATE * seconds)
    a = max(1, int(RATE * attack))
    r = max(1, int(RATE * release))
    norm = sum(amp for _, amp in partials)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(amp * math.sin(2 * math.pi * freq * ratio * t) for ratio, amp in partials) / norm
        env = math.exp(-decay * t)
        if i < a:
            env *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        left = n - 1 - i
        if left < r:
            env *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out.append(s * env)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix_at(base, part, offset_seconds):
    """Adds part into base starting at the offset (base grows as needed), so notes may overlap."""
    start = int(RATE * offset_seconds)
    need = start + len(part)
    if len(base) < need:
        base.extend([0.0] * (need - len(base)))
    for i, v in enumerate(part):
        base[start + i] += v
    return base


def write(name, samples):
    top = max(abs(v) for v in samples) or 1.0
    scale = PEAK * 32767 / top
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    path = DATA / name
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path.name}: {len(samples) / RATE:.3f} s")


# Soft, slightly bright partials for the chime and a bell's inharmonic ones for the message.
CHIME = ((1.0, 1.0), (2.0, 0.18), (3.0, 0.05))
BELL = ((1.0, 1.0), (2.76, 0.22), (5.40, 0.06))
HUM = ((1.0, 1.0), (2.0, 0.30), (3.0, 0.10))


def start_sound():
    # E5 then A5, the second note entering while the first still rings.
    first = tone(659.25, 0.22, CHIME, decay=9.0)
    second = tone(880.00, 0.30, CHIME, decay=8.0)
    return mix_at(mix_at([], first, 0.0), second, 0.13)


def message_sound():
    return tone(1046.50, 0.34, BELL, decay=10.0, attack=0.004, release=0.06)


def warning_sound():
    beep = tone(293.66, 0.09, HUM, decay=4.0, attack=0.010, release=0.030)
    return beep + silence(0.05) + tone(246.94, 0.11, HUM, decay=4.0, attack=0.010, release=0.040)


def main():
    write("TLmai1.wav", start_sound())
    write("TLmai2.wav", message_sound())
    write("TLmai3.wav", warning_sound())


if __name__ == "__main__":
    main()
