"""The game's twelve sound effects, synthesized from noise, oscillators, envelopes
and filters. Each takes its own random generator so that it comes out the same
on every run."""

import math

from dsp import (SR, bandpass, brown, count, decay, fade, highpass, line, lowpass, mix_into, mul,
                 osc, saturate, scale, silence, white)


# Building blocks shared by several effects.

def click(rng, sec=0.012, tau=0.002, centre=2500.0, q=1.5):
    """A latch, a relay, a bit of debris: a tiny filtered burst of noise."""
    return bandpass(mul(white(sec, rng), decay(sec, tau, attack=0.0005)), centre, q)


def thump(sec, top, bottom, drop, tau):
    """A low body blow: a sine falling fast from top to bottom Hz."""
    tone = osc(lambda t: bottom + (top - bottom) * math.exp(-t / drop), sec)
    return mul(tone, decay(sec, tau, attack=0.001))


def impulses(sec, times, amplitudes):
    """Single-sample strikes at the given times, to be shaped by filters."""
    out = silence(sec)
    for t, a in zip(times, amplitudes):
        i = count(t)
        if 0 <= i < len(out):
            out[i] += a
    return out


def crackle(rng, sec, start, number, spread, centre=3000.0):
    """Debris: strikes thinning out after start, loudest first."""
    times = [start + rng.expovariate(1.0 / spread) for _ in range(number)]
    amps = [rng.uniform(0.3, 1.0) * math.exp(-(t - start) / (2 * spread)) * rng.choice((-1, 1)) for t in times]
    return bandpass(impulses(sec, times, amps), centre, 1.2)


def creak(rng, sec, rate, formants=((650, 8, 1.0), (1300, 10, 0.7), (2300, 12, 0.4))):
    """Wood under strain: stick-slip pulses (rate in pulses a second, a function of
    time) ringing the wood's resonances."""
    times, t = [], 0.02
    while t < sec:
        times.append(t)
        t += (1.0 / rate(t)) * rng.uniform(0.92, 1.08)
    pulses = lowpass(impulses(sec, times, [rng.uniform(0.6, 1.0) for _ in times]), 3000)
    out = silence(sec)
    for f, q, g in formants:
        mix_into(out, bandpass(pulses, f, q), gain=g * q)
    return out


def bell(freq, sec, tau, partials=((1.0, 1.0, 1.0), (2.76, 0.45, 0.5), (5.40, 0.2, 0.3), (8.93, 0.08, 0.2)),
         glide=None):
    """A struck metal bar or chime: inharmonic partials, the higher dying sooner.
    glide, if given, is a pitch factor as a function of time."""
    out = silence(sec)
    for ratio, amp, life in partials:
        f = (lambda t, r=ratio: freq * r * glide(t)) if glide else freq * ratio
        mix_into(out, mul(osc(f, sec), decay(sec, tau * life, attack=0.001)), gain=amp)
    return out


def bursts(sec, onsets, amplitudes, tau, attack):
    """An envelope made of several swells, as thunder rolls in peals."""
    env = silence(sec)
    for at, a in zip(onsets, amplitudes):
        mix_into(env, decay(sec - at, tau, attack=attack), at=at, gain=a)
    return env


# The effects, in the order of their file numbers.

def arrival(rng):
    """Quor1.Wav: night at the mansion: wind, rain, a lightning crack and its thunder."""
    sec = 5.5
    wind = bandpass(white(sec, rng), lambda t: 500 + 250 * math.sin(1.45 * t) + 150 * math.sin(3.8 * t + 1), 3.0)
    gusts = line([(0, 0.4), (1.5, 0.9), (2.6, 0.5), (3.8, 1.0), (5.5, 0.6)], sec)
    howl = bandpass(white(sec, rng), lambda t: 900 + 300 * math.sin(1.1 * t), 14.0)
    rain_times = [rng.uniform(0, sec) for _ in range(260)]
    rain = bandpass(impulses(sec, rain_times, [rng.uniform(-1, 1) for _ in rain_times]), 3200, 1.0)
    crack = highpass(mul(white(0.3, rng), decay(0.3, 0.05, attack=0.001)), 700)
    peals = bursts(sec, [1.0, 1.35, 2.0, 2.8], [1.0, 0.8, 0.6, 0.35], 0.55, 0.06)
    rumble = lowpass(mul(brown(sec, rng), peals), lambda t: 150 + 600 * math.exp(-max(0, t - 1.0) / 0.6))

    out = scale(mul(wind, gusts), 0.9)
    mix_into(out, mul(howl, gusts), gain=1.2)
    mix_into(out, rain, gain=0.5)
    mix_into(out, crack, at=1.0, gain=0.9)
    mix_into(out, rumble, gain=1.6)
    return fade(saturate(highpass(out, 40), 1.2), 0.3, 1.2)


def door_open(rng):
    """Quor2.Wav: the latch, then the hinge creaks up and settles."""
    sec = 0.85
    rate = lambda t: 60 + 80 * min(1, t / 0.3) - 40 * max(0, t - 0.3) / 0.3 - 40 * max(0, t - 0.6) / 0.2
    hinge = mul(creak(rng, sec, rate), line([(0, 0), (0.06, 0), (0.14, 1), (0.6, 0.85), (0.82, 0)], sec))
    out = scale(hinge, 0.6)
    mix_into(out, click(rng), gain=0.5)
    return fade(out, 0.0, 0.04)


def door_close(rng):
    """Quor3.Wav: the heavy door meets its frame and the latch drops."""
    sec = 0.5
    out = scale(thump(sec, 120, 55, 0.03, 0.09), 0.6)
    mix_into(out, lowpass(mul(white(sec, rng), decay(sec, 0.04, attack=0.001)), 800), gain=1.6)
    mix_into(out, lowpass(mul(brown(sec, rng), decay(sec, 0.15)), 200), gain=0.5)
    mix_into(out, click(rng, 0.02, 0.004, 2500, 2), at=0.015, gain=1.5)
    mix_into(out, click(rng, 0.02, 0.003, 3200, 2), at=0.09, gain=0.5)
    return fade(saturate(out[:count(sec)], 1.5), 0.0, 0.1)


def bookcase(rng):
    """Quor4.Wav: a heavy bookcase drags across stone and stops with a thunk."""
    sec = 2.0
    grain_times = []
    t = 0.05
    while t < 1.8:
        grain_times.append(t)
        t += rng.uniform(0.012, 0.04)
    grains = lowpass(impulses(sec, grain_times, [rng.uniform(0.2, 1.0) for _ in grain_times]), 60, 0.6)
    grains = [0.3 + 40 * abs(g) for g in grains]
    body = line([(0, 0), (0.08, 1), (1.65, 0.9), (1.8, 0)], sec)
    scrape = bandpass(white(sec, rng), lambda t: 900 + 350 * math.sin(2.3 * t), 1.5)
    out = mul(mul(scrape, grains), body)
    mix_into(out, mul(lowpass(brown(sec, rng), 250), body), gain=0.4)
    for at in (0.4, 1.15):
        mix_into(out, creak(rng, 0.35, lambda t: 45 + 40 * t, ((420, 8, 1.0), (980, 10, 0.6))), at=at, gain=0.25)
    mix_into(out, thump(0.25, 110, 60, 0.03, 0.06), gain=0.6)
    mix_into(out, thump(0.2, 130, 55, 0.02, 0.07), at=1.78, gain=0.7)
    mix_into(out, click(rng, 0.02, 0.004, 1800, 2), at=1.79, gain=0.4)
    return fade(saturate(out[:count(sec)], 1.3), 0.0, 0.08)


def explosion(rng):
    """Quor5.Wav: a blast, its roar and rumble, and falling debris."""
    sec = 3.6
    roar = lowpass(mul(white(sec, rng), decay(sec, 0.7, attack=0.008)),
                   lambda t: 200 + 3500 * math.exp(-t / 0.35), 0.8)
    out = scale(roar, 1.5)
    mix_into(out, mul(white(0.06, rng), decay(0.06, 0.01, attack=0.0005)), gain=1.0)
    mix_into(out, thump(sec, 100, 30, 0.15, 0.5), gain=1.2)
    mix_into(out, lowpass(mul(brown(sec, rng), decay(sec, 1.2)), 100), gain=1.0)
    mix_into(out, crackle(rng, sec, 0.25, 140, 0.5), gain=0.5)
    return fade(saturate(out, 2.0), 0.0, 0.6)


def fall(rng):
    """Quor6.Wav: a long falling whistle and rush of air, then the impact."""
    sec, hit = 3.4, 2.3
    whistle = osc(lambda t: 1800 * (350 / 1800) ** (min(t, hit) / hit) * (1 + 0.01 * math.sin(2 * math.pi * 6 * t)), sec)
    out = mul(whistle, line([(0, 0), (0.3, 0.5), (2.15, 0.8), (hit, 0)], sec))
    out = scale(out, 0.45)
    air = bandpass(white(sec, rng), lambda t: 400 + 1100 * min(1, t / hit), 0.8)
    mix_into(out, mul(air, line([(0, 0), (2.2, 1), (hit, 0)], sec)), gain=0.5)
    mix_into(out, thump(1.0, 90, 40, 0.04, 0.15), at=hit, gain=1.3)
    mix_into(out, lowpass(mul(white(0.6, rng), decay(0.6, 0.08, attack=0.001)), 2500), at=hit, gain=2.0)
    mix_into(out, crackle(rng, 1.0, 0.02, 40, 0.12, 2200), at=hit, gain=1.2)
    return fade(saturate(out[:count(sec)], 1.2), 0.0, 0.4)


def elevator_crash(rng):
    """Quor7.Wav: the cable screams, the cab hits bottom, steel rings and rattles."""
    sec, hit = 2.4, 0.35
    scream = bandpass(osc(lambda t: 900 - 800 * t, 0.45, "saw"), 1800, 3)
    scream = mul(scream, line([(0, 0), (0.05, 1), (0.3, 1), (0.4, 0)], 0.45))
    out = scale(scream, 0.5)
    mix_into(out, mul(bandpass(white(0.45, rng), 3000, 2), line([(0, 0), (0.1, 1), (0.38, 0)], 0.45)), gain=0.4)
    mix_into(out, thump(sec - hit, 60, 35, 0.05, 0.3), at=hit, gain=1.3)
    mix_into(out, lowpass(mul(white(0.5, rng), decay(0.5, 0.12, attack=0.001)), 2500), at=hit, gain=1.4)
    steel = ((1.0, 1.0, 1.0), (2.42, 0.8, 0.8), (4.51, 0.6, 0.6), (6.72, 0.5, 0.5),
             (9.40, 0.35, 0.4), (12.9, 0.25, 0.3), (16.8, 0.2, 0.25))
    mix_into(out, bell(173, sec - hit, 0.9, steel), at=hit, gain=0.35)
    mix_into(out, bell(185, sec - 0.7, 0.5, steel), at=0.7, gain=0.2)
    mix_into(out, crackle(rng, 1.6, 0.05, 60, 0.25, 2500), at=hit, gain=0.7)
    return fade(saturate(out[:count(sec)], 1.5), 0.0, 0.4)


def doorbell(rng):
    """Quor8.Wav: the front door's two-note chime, ding and dong."""
    sec = 1.9
    out = bell(659.25, sec, 0.6)
    mix_into(out, bell(523.25, sec - 0.6, 0.9), at=0.6)
    for at in (0.0, 0.6):
        mix_into(out, click(rng, 0.004, 0.001, 4000, 1), at=at, gain=0.15)
    return fade(out[:count(sec)], 0.0, 0.3)


def locked_lobby(rng):
    """Quor10.Wav: a relay clacks, the elevator motor hums and sags, its chime dies
    half-struck, and the brake drops: the cab will not come."""
    sec = 2.2
    mains = lambda t: 60 - 15 * min(1, max(0, t - 1.0) / 0.8)
    hum = lowpass(osc(mains, sec, "saw"), 600)
    out = scale(mul(hum, line([(0, 0), (0.05, 0), (0.2, 0.6), (1.0, 0.6), (1.8, 0.3), (2.0, 0)], sec)), 0.8)
    dying = lambda t: 2 ** (-2 * min(t, 0.8) / 0.8 / 12)
    chime = bell(880, 1.0, 0.5, ((1.0, 1.0, 1.0), (2.76, 0.3, 0.4)), glide=dying)
    mix_into(out, mul(chime, line([(0, 1), (0.7, 1), (0.85, 0)], 1.0)), at=0.35, gain=0.45)
    for at, g in ((0.0, 1.0), (1.9, 0.8)):
        mix_into(out, click(rng, 0.015, 0.003, 1500, 1.5), at=at, gain=g)
        mix_into(out, thump(0.12, 160, 90, 0.01, 0.03), at=at, gain=0.5 * g)
    return fade(out[:count(sec)], 0.0, 0.15)


def snake(rng):
    """Quor14.Wav: a long hiss over a rattle, then a sharp dissonant sting."""
    sec, strike = 2.1, 1.05
    hiss = bandpass(highpass(white(sec, rng), 3500), 6000, 0.7)
    shape = line([(0, 0), (0.25, 1), (1.0, 0.8), (1.3, 0)], sec)
    tremble = [1 + 0.15 * math.sin(2 * math.pi * 13 * i / SR) for i in range(len(hiss))]
    out = scale(mul(mul(hiss, shape), tremble), 0.5)
    beats = [0.1 + k / 55 for k in range(50)]
    rattle = bandpass(mul(white(sec, rng), lowpass(impulses(sec, beats, [1.0] * len(beats)), 250)), 5000, 1)
    mix_into(out, mul(rattle, line([(0, 0), (0.1, 1), (0.95, 1), (1.0, 0)], sec)), gain=8.0)
    stab = silence(sec - strike)
    for f in (329.63, 349.23, 466.16):
        mix_into(stab, osc(lambda t, f=f: f * (1 - 0.06 * math.exp(-t / 0.03)), sec - strike, "saw"))
    stab = lowpass(mul(stab, decay(sec - strike, 0.35, attack=0.005)), lambda t: 600 + 3400 * math.exp(-t / 0.2))
    mix_into(out, stab, at=strike, gain=0.6)
    mix_into(out, click(rng, 0.015, 0.003, 3000, 1), at=strike, gain=0.8)
    return fade(out[:count(sec)], 0.0, 0.2)


def thunder(rng):
    """Thunder.Wav: a distant crack and a long roll in peals."""
    sec = 5.0
    peals = bursts(sec, [0.05, 0.5, 1.1, 1.6, 2.4, 3.2], [1.0, 0.8, 0.9, 0.6, 0.5, 0.3], 0.5, 0.08)
    out = lowpass(mul(brown(sec, rng), peals), lambda t: 250 + 600 * math.exp(-t / 0.8))
    out = scale(out, 1.6)
    mix_into(out, mul(lowpass(white(sec, rng), 700), peals), gain=0.8)
    mix_into(out, lowpass(mul(white(0.4, rng), decay(0.4, 0.08, attack=0.001)), 2500), at=0.05, gain=0.5)
    return fade(saturate(highpass(out, 40), 1.5), 0.02, 1.2)


def elevator_arrival(rng):
    """Build2.Wav: the cab's arrival ding."""
    sec = 0.9
    out = bell(880, sec, 0.45, ((1.0, 1.0, 1.0), (2.0, 0.2, 0.6), (3.0, 0.05, 0.4)))
    mix_into(out, click(rng, 0.003, 0.001, 5000, 1), gain=0.1)
    return fade(out[:count(sec)], 0.0, 0.2)


SOUNDS = {
    "Quor1.Wav": arrival,
    "Quor2.Wav": door_open,
    "Quor3.Wav": door_close,
    "Quor4.Wav": bookcase,
    "Quor5.Wav": explosion,
    "Quor6.Wav": fall,
    "Quor7.Wav": elevator_crash,
    "Quor8.Wav": doorbell,
    "Quor10.Wav": locked_lobby,
    "Quor14.Wav": snake,
    "Thunder.Wav": thunder,
    "Build2.Wav": elevator_arrival,
}
