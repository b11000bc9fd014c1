"""Small sound-synthesis kit for the game's effects: noise, oscillators, envelopes,
filters and a 16-bit mono wave writer. Signals are plain lists of floats at 22050 Hz.
Randomness comes only from the random.Random passed in, so a fixed seed gives the
same samples every run."""

import array
import math
import sys
import wave

SR = 22050


def count(sec):
    return int(round(sec * SR))


def silence(sec):
    return [0.0] * count(sec)


def white(sec, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count(sec))]


def brown(sec, rng, leak=0.998):
    """Integrated noise: the deep, rolling part of thunder and rumble. Its drift
    below hearing is filtered out, so that it spends no headroom."""
    out, y = [], 0.0
    for _ in range(count(sec)):
        y = leak * y + rng.uniform(-1.0, 1.0) * 0.05
        out.append(y)
    out = highpass(out, 30)
    return scale(out, 1.0 / max(1e-9, peak(out)))


def _per_sample(value, n):
    """A constant, a per-sample list, or a function of time in seconds, as a list."""
    if callable(value):
        return [value(i / SR) for i in range(n)]
    if isinstance(value, (int, float)):
        return [float(value)] * n
    return list(value)


def osc(freq, sec, shape="sine"):
    """A sine or saw oscillator whose frequency (Hz) may glide."""
    n = count(sec)
    f = _per_sample(freq, n)
    out, ph = [], 0.0
    for i in range(n):
        out.append(math.sin(2 * math.pi * ph) if shape == "sine" else 2.0 * (ph % 1.0) - 1.0)
        ph += f[i] / SR
    return out


def line(points, sec):
    """A piecewise-linear envelope through (time, value) points; holds the last value."""
    n = count(sec)
    out = []
    j = 0
    for i in range(n):
        t = i / SR
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        t0, v0 = points[j]
        if j + 1 < len(points):
            t1, v1 = points[j + 1]
            out.append(v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t >= t0 else v0)
        else:
            out.append(v0)
    return out


def decay(sec, tau, attack=0.002):
    """A strike: a short linear attack, then exponential decay with time constant tau."""
    return [min(1.0, (i / SR) / attack) * math.exp(-max(0.0, i / SR - attack) / tau) for i in range(count(sec))]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix_into(dst, src, at=0.0, gain=1.0):
    """Add src into dst starting at a time in seconds (dst grows if needed)."""
    start = count(at)
    if len(dst) < start + len(src):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    for i, x in enumerate(src):
        dst[start + i] += x * gain
    return dst


def _biquad(x, kind, freq, q):
    n = len(x)
    fs = _per_sample(freq, n) if callable(freq) else None
    out = []
    x1 = x2 = y1 = y2 = 0.0
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i in range(n):
        if i == 0 or (fs is not None and i % 16 == 0):
            f = min(max(fs[i] if fs is not None else freq, 10.0), SR * 0.45)
            w = 2 * math.pi * f / SR
            alpha = math.sin(w) / (2 * q)
            c = math.cos(w)
            if kind == "low":
                b0, b1, b2 = (1 - c) / 2, 1 - c, (1 - c) / 2
            elif kind == "high":
                b0, b1, b2 = (1 + c) / 2, -(1 + c), (1 + c) / 2
            else:  # band-pass, unit gain at the centre
                b0, b1, b2 = alpha, 0.0, -alpha
            a0 = 1 + alpha
            b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0
        y = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x[i], y1, y
        out.append(y)
    return out


def lowpass(x, freq, q=0.707):
    return _biquad(x, "low", freq, q)


def highpass(x, freq, q=0.707):
    return _biquad(x, "high", freq, q)


def bandpass(x, freq, q=1.0):
    return _biquad(x, "band", freq, q)


def saturate(x, drive):
    """Soft clipping: the overloaded edge of a blast or a crash."""
    norm = math.tanh(drive)
    return [math.tanh(drive * v) / norm for v in x]


def fade(x, fade_in=0.0, fade_out=0.0):
    """Raised-cosine fades, so that every effect starts and ends at silence."""
    n = len(x)
    a, b = count(fade_in), count(fade_out)
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(1, len(x)))


def loudness(x, window=0.1):
    """How hard a sound strikes the ear: the RMS of its loudest 100 ms, weighted
    roughly as hearing is (rumble below 120 Hz left out, the presence band above
    2 kHz counted 4 dB up)."""
    body, presence = highpass(x, 120), highpass(x, 2000)
    sq = [a * a + 1.5 * b * b for a, b in zip(body, presence)]
    w = count(window)
    best = acc = 0.0
    for i, v in enumerate(sq):
        acc += v
        if i >= w:
            acc -= sq[i - w]
        best = max(best, acc)
    return math.sqrt(best / w)


def level(x, target_loudness, peak_limit):
    """Scale to a common loudness, but never past the peak limit."""
    g = min(target_loudness / max(1e-9, loudness(x)), peak_limit / max(1e-9, peak(x)))
    return scale(x, g)


def db(v):
    return 20 * math.log10(max(v, 1e-9))


def write_wav(path, x):
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in x))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())
