"""Quor8.Mid: the Quorvane theme song, ours: midnight bells and a choir over the
mansion, the theme on strings and horns, then again with overdriven guitars and
organ, a haunted celesta interlude, and a last full statement."""

from fractions import Fraction

from midi import Song, bass_key, drum_pattern, voicing

INTRO = ["Bm", "G", "Em", "F#"]
THEME = ["Bm", "G", "Em", "F#", "Bm", "D", "G", "F#7"]
STORM = ["Bm", "G", "Em", "F#", "G", "A", "F#", "F#"]
FINALE = ["Bm", "G", "F#", "Bm"]

THEME_TUNE = """F#4:3/2 B4:1/2 D5:1 C#5:1/2 B4 | B4:1 D5 G5 F#5:1/2 E5 |
                E5:3/2 G5:1/2 F#5:1 E5:1/2 D5 | C#5:2 A#4:1 F#4 |
                F#4:3/2 B4:1/2 D5:1 F#5 | A5:3/2 G5:1/2 F#5:1 E5:1/2 D5 |
                E5:1 G5 B5 A5:1/2 G5 | F#5:2 E5:1 C#5"""
STORM_TUNE = """F#4:3/2 B4:1/2 D5:1 C#5:1/2 B4 | B4:1 D5 G5 F#5:1/2 E5 |
                E5:3/2 G5:1/2 F#5:1 E5:1/2 D5 | C#5:2 A#4:1 F#4 |
                B5:3/2 A5:1/2 G5:1 B5 | C#6:3/2 B5:1/2 A5:1 E5 |
                A#5:2 C#6 | F#5:4"""
GHOST_TUNE = """F#5:1/2 B5 D6 C#6 B5:2 | D6:1/2 B5 G5 B5 E6:2 |
                G6:1/2 E6 B5 G5 F#5:2 | A#5:1 C#6 F#6:2"""
LAST_TUNE = "F#4:3/2 B4:1/2 D5:1 C#5:1/2 B4 | B4:1 D5 G5 F#5:1/2 E5 | F#5:2 E5:1 C#5 | B4:4"


def song():
    s = Song("Quorvane", 88, level=0.84)
    strings = s.track("Strings", 48, volume=62, pan=56, reverb=80)
    horns = s.track("Horns", 60, volume=96, pan=72, reverb=80)
    organ = s.track("Organ", 19, volume=112, pan=48, reverb=90)
    choir = s.track("Choir", 52, volume=84, pan=64, reverb=100)
    tremolo = s.track("Tremolo strings", 44, volume=84, pan=40, reverb=80)
    bells = s.track("Bells", 14, volume=104, pan=80, reverb=100)
    celesta = s.track("Celesta", 8, volume=116, pan=84, reverb=110)
    guitar = s.track("Overdrive guitar", 29, volume=100, pan=30, reverb=40)
    bass = s.track("Bass", 33, volume=104, reverb=30)
    timpani = s.track("Timpani", 47, volume=110, reverb=70)
    kit = s.drums("Drums", volume=100, reverb=40)

    def sing(at, chords, vel=70):
        for i, c in enumerate(chords):
            choir.chord(at + 4 * i, 4, voicing(c, "D4"), vel)

    def toll(at, bars, key="B4"):
        for i in range(bars):
            bells.note(at + 4 * i, 4, key if i % 2 == 0 else "F#4", 90)

    def roll(at, dur, key, v0, v1):
        n = int(dur * 8)
        for j in range(n):
            timpani.note(at + Fraction(j, 8), Fraction(1, 8), key, round(v0 + (v1 - v0) * j / max(1, n - 1)))

    def chug(at, chords, vel=96):
        for i, c in enumerate(chords):
            r = bass_key(c, "E2")
            for e in range(8):
                guitar.chord(at + 4 * i + Fraction(e, 2), Fraction(2, 5), [r, r + 7, r + 12], vel if e % 4 == 0 else vel - 16)
                bass.note(at + 4 * i + Fraction(e, 2), Fraction(2, 5), r - 12, 96)

    def rock(at, bars):
        drum_pattern(kit, at, bars, {
            36: "x.....x.x.x.....",
            38: "....x.......x...",
            42: "x.x.x.x.x.x.x.x.",
        }, vel=96)
        for b in range(0, bars, 4):
            kit.note(at + 4 * b, Fraction(1, 8), 49, 112)

    # Midnight: the bells toll, the choir rises, the drums of the timpani roll.
    toll(0, 4)
    sing(0, INTRO, vel=64)
    for i, c in enumerate(INTRO):
        tremolo.chord(4 * i, 4, [bass_key(c, "E2"), bass_key(c, "E2") + 7], 80)
    roll(12, 4, "F#2", 40, 112)

    # The theme on strings and horns.
    strings.line(16, THEME_TUNE, vel=96)
    horns.line(16, THEME_TUNE, vel=88, transpose=-12)
    sing(16, THEME)
    for i, c in enumerate(THEME):
        bass.note(16 + 4 * i, 2, bass_key(c, "E1") + 12, 96)
        bass.note(18 + 4 * i, 2, bass_key(c, "E1") + 12, 88)
    for at in (16, 32):
        timpani.note(at, 2, "B2", 112)
        bells.note(at, 4, "B4", 84)

    # The storm breaks: guitars, organ and drums.
    organ.line(48, STORM_TUNE, vel=100)
    strings.line(48, STORM_TUNE, vel=100, transpose=-12)
    sing(48, STORM, vel=78)
    chug(48, STORM)
    rock(48, 8)
    kit.note(76, Fraction(1, 8), 49, 118)

    # The haunted hall: only the celesta, the choir and the bells.
    celesta.line(80, GHOST_TUNE, vel=100)
    sing(80, INTRO, vel=66)
    toll(80, 4)
    roll(92, 4, "F#2", 40, 112)

    # Last statement, all together, and the final B minor.
    strings.line(96, LAST_TUNE, vel=104)
    horns.line(96, LAST_TUNE, vel=96, transpose=-12)
    organ.line(96, LAST_TUNE, vel=100, transpose=12)
    sing(96, FINALE, vel=84)
    chug(96, FINALE[:3])
    rock(96, 3)
    guitar.chord(108, 4, ["B2", "F#3", "B3"], 104)
    bass.note(108, 4, "B1", 104)
    tremolo.chord(108, 4, ["B2", "F#3", "D4"], 90)
    bells.note(108, 4, "B4", 96)
    timpani.note(108, 4, "B2", 120)
    kit.note(108, Fraction(1, 8), 49, 120)
    kit.note(108, Fraction(1, 8), 36, 120)
    return s
