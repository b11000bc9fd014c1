"""Standard MIDI File writer with a small note-list language, for the game's tunes.

A tune is written as note lists in beats; the writer turns them into a format-1 file
at 480 ticks per beat with General MIDI programs. Nothing here is random, so the same
note lists always give the same bytes.
"""

import re
import struct
from fractions import Fraction

PPQ = 480
DRUM_CHANNEL = 9

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PITCH = re.compile(r"^([A-G])([#b]*)(-?\d)$")
_TOKEN = re.compile(
    r"^(?P<notes>r|[A-G][#b]*-?\d(?:\+[A-G][#b]*-?\d)*)"
    r"(?::(?P<dur>[\d./]+))?(?P<tie>~?)$"
)

# Event order at one tick: set-up first, then releases, then controllers and bends,
# then new notes, so that a repeated pitch is released before it sounds again.
_SETUP, _OFF, _CTRL, _ON = 0, 1, 2, 3


def pitch(name):
    """MIDI key of a note name such as C4 (60), F#3 or Bb5."""
    if isinstance(name, int):
        return name
    m = _PITCH.match(name)
    if not m:
        raise ValueError(f"bad note name {name!r}")
    step, accidentals, octave = m.groups()
    shift = accidentals.count("#") - accidentals.count("b")
    return 12 * (int(octave) + 1) + _STEPS[step] + shift


def beats(value):
    """A duration or position in beats, exact (triplets stay exact)."""
    return value if isinstance(value, Fraction) else Fraction(str(value))


def _ticks(beat):
    t = beats(beat) * PPQ
    if t.denominator != 1:
        raise ValueError(f"{beat} beats is not a whole number of ticks")
    return int(t)


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _meta(kind, data):
    return bytes([0xFF, kind]) + _vlq(len(data)) + data


class Track:
    """One instrument on one channel."""

    def __init__(self, name, channel, program, volume=100, pan=64, reverb=40, chorus=0):
        self.name = name
        self.channel = channel
        self.notes = []  # (start tick, end tick, key, velocity)
        self.events = []  # (tick, order, bytes)
        c = channel
        self.events.append((0, _SETUP, _meta(0x03, name.encode("ascii"))))
        # Reset the channel first: bends, expression and vibrato left by another tune must not carry over.
        self.events.append((0, _SETUP, bytes([0xB0 | c, 121, 0])))
        self.events.append((0, _SETUP, bytes([0xC0 | c, program])))
        for ctl, val in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self.events.append((0, _SETUP, bytes([0xB0 | c, ctl, val])))

    def note(self, beat, dur, key, vel=90):
        start = _ticks(beat)
        end = _ticks(beats(beat) + beats(dur))
        if end <= start:
            raise ValueError(f"{self.name}: empty note at beat {beat}")
        if not 1 <= vel <= 127:
            raise ValueError(f"{self.name}: velocity {vel}")
        self.notes.append((start, end, pitch(key), vel))

    def chord(self, beat, dur, keys, vel=90):
        for k in keys:
            self.note(beat, dur, k, vel)

    def line(self, beat, text, vel=90, legato=Fraction(9, 10), transpose=0):
        """Play a note list (see parse_line) from a beat."""
        for at, length, keys, v, _ in parse_line(text, beat, vel, legato):
            for k in keys:
                self.note(at, length, k + transpose, v)

    def cc(self, beat, ctl, val):
        self.events.append((_ticks(beat), _CTRL, bytes([0xB0 | self.channel, ctl, val])))

    def bend(self, beat, value):
        """Pitch bend, -8192..8191 (two semitones either way in General MIDI)."""
        v = max(0, min(16383, value + 8192))
        self.events.append((_ticks(beat), _CTRL, bytes([0xE0 | self.channel, v & 0x7F, v >> 7])))

    def ramp(self, beat, dur, start, end, steps, send):
        """Send a value gliding from start to end over dur beats in steps."""
        b0, d = beats(beat), beats(dur)
        for i in range(steps + 1):
            t = b0 + d * i / steps
            t = Fraction(round(t * PPQ), PPQ)
            send(t, round(start + (end - start) * i / steps))

    def last_tick(self):
        return max((n[1] for n in self.notes), default=0)

    def _note_events(self):
        # A pitch struck again while it still sounds is cut short at the new stroke,
        # so that the first note's release never silences the second.
        by_key = {}
        for n in sorted(self.notes):
            by_key.setdefault(n[2], []).append(list(n))
        out = []
        for key, ns in by_key.items():
            for a, b in zip(ns, ns[1:]):
                if a[1] > b[0]:
                    a[1] = b[0]
            for start, end, _, vel in ns:
                if end <= start:
                    continue
                out.append((start, _ON, bytes([0x90 | self.channel, key, vel])))
                out.append((end, _OFF, bytes([0x80 | self.channel, key, 0])))
        return out

    def chunk(self, end_tick):
        return _chunk(self.events + self._note_events(), end_tick)


def _chunk(events, end_tick):
    events = sorted(events, key=lambda e: (e[0], e[1]))  # stable: same-tick events keep their order
    if events and events[-1][0] > end_tick:
        raise ValueError("an event after the end of the tune")
    data = bytearray()
    now = 0
    for tick, _, msg in events:
        data += _vlq(tick - now) + msg
        now = tick
    data += _vlq(end_tick - now) + _meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


class Song:
    """A tune: a tempo map and its tracks."""

    def __init__(self, title, bpm, meter=(4, 4), level=1.0):
        self.title = title
        self.level = level  # scales every track's volume, to even out the tunes
        self.meter = meter
        self.tempi = [(Fraction(0), bpm)]
        self.tracks = []
        self._channels = [c for c in range(16) if c != DRUM_CHANNEL]

    def tempo(self, beat, bpm):
        self.tempi.append((beats(beat), bpm))
        self.tempi.sort()

    def track(self, name, program, **kw):
        return self._add(Track(name, self._channels.pop(0), program, **self._levelled(kw)))

    def drums(self, name, kit=0, **kw):
        return self._add(Track(name, DRUM_CHANNEL, kit, **self._levelled(kw)))

    def _levelled(self, kw):
        return dict(kw, volume=min(127, round(kw.get("volume", 100) * self.level)))

    def _add(self, t):
        self.tracks.append(t)
        return t

    def end_tick(self):
        # A short breath after the last release, then the end: the game loops the tune.
        return max(t.last_tick() for t in self.tracks) + PPQ // 4

    def seconds(self):
        end = Fraction(self.end_tick(), PPQ)
        total = 0.0
        for i, (b, bpm) in enumerate(self.tempi):
            nxt = self.tempi[i + 1][0] if i + 1 < len(self.tempi) else end
            if b >= end:
                break
            total += float(min(nxt, end) - b) * 60.0 / bpm
        return total

    def to_bytes(self):
        end = self.end_tick()
        num, den = self.meter
        conductor = [
            (0, _SETUP, _meta(0x03, self.title.encode("ascii"))),
            (0, _SETUP, _meta(0x58, bytes([num, den.bit_length() - 1, 24, 8]))),
        ]
        for b, bpm in self.tempi:
            conductor.append((_ticks(b), _SETUP, _meta(0x51, round(60_000_000 / bpm).to_bytes(3, "big"))))
        chunks = [_chunk(conductor, end)] + [t.chunk(end) for t in self.tracks]
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
        return header + b"".join(chunks)

    def write(self, path):
        with open(path, "wb") as f:
            f.write(self.to_bytes())


def parse_line(text, beat=0, vel=90, legato=Fraction(9, 10)):
    """The notes of a note list: (beat, sounding length, keys, velocity, written length).

    Tokens: C5:1 (note, beats), C5+E5:1/2 (chord), r:1 (rest), C5 (same length as the
    last token), a trailing ~ to hold the note its full length; | marks bars and is
    ignored.
    """
    pos = beats(beat)
    dur = Fraction(1)
    out = []
    for tok in text.split():
        if tok == "|":
            continue
        m = _TOKEN.match(tok)
        if not m:
            raise ValueError(f"bad token {tok!r}")
        if m["dur"]:
            dur = beats(m["dur"])
        if m["notes"] != "r":
            length = dur if m["tie"] else dur * beats(legato)
            out.append((pos, length, [pitch(n) for n in m["notes"].split("+")], vel, dur))
        pos += dur
    return out


def drum_pattern(track, beat, bars, grid, step=Fraction(1, 4), bar_beats=4, vel=90):
    """Repeat a drum grid for some bars: one string per drum key, one character per step:
    x a hit, o a soft hit, anything else a rest."""
    step = beats(step)
    level = {"x": vel, "o": max(1, vel - 35)}
    for bar in range(bars):
        base = beats(beat) + bar * bar_beats
        for key, cells in grid.items():
            for i, c in enumerate(cells):
                if c in level:
                    track.note(base + i * step, Fraction(1, 8), key, level[c])


# Chord kinds by their symbol suffix, as semitones above the root.
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "m6": (0, 3, 7, 9), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "7b9": (0, 4, 7, 10, 13),
}
_CHORD = re.compile(r"^([A-G][#b]?)(.*?)(?:/([A-G][#b]?))?$")


def chord_root(symbol):
    """Pitch class of the root (or of the slash bass) of a chord symbol."""
    root, _, bass = _CHORD.match(symbol).groups()
    return pitch((bass or root) + "0") % 12


def chord_tones(symbol):
    """Pitch classes of a chord symbol such as Cm7, F#dim7 or G/B."""
    root, kind, _ = _CHORD.match(symbol).groups()
    r = pitch(root + "0") % 12
    return [(r + i) % 12 for i in CHORDS[kind]]


def voicing(symbol, low):
    """The chord's tones, each placed once in the octave starting at key low."""
    low = pitch(low)
    return sorted(low + (pc - low) % 12 for pc in chord_tones(symbol))


def bass_key(symbol, low):
    """The chord's bass note, at or above key low within an octave."""
    low = pitch(low)
    return low + (chord_root(symbol) - low) % 12
