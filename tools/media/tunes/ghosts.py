"""Quor4.Mid: a spooky-comic ghost-hunting romp of our own in E minor: a creeping
blues bass, a ticking wood-block clock, rattling xylophone bones and a swooping
ghost voice."""

from fractions import Fraction

from midi import Song, bass_key, drum_pattern, parse_line, voicing

VERSE = ["Em", "Em", "C7", "B7"] * 2
MIDDLE = ["Am", "Am", "Em", "Em", "C7", "B7", "Em", "B7"]

BONES = """B4:1/2 E5 G5 F#5 G5 B5:1 r:1/2 | A5:1/2 G5 F#5 E5 D#5 E5:1 r:1/2 |
           E5:1/2 G5 Bb5 A5 G5 E5 C5:1 | D#5:1/2 F#5 A5 B5 C6:1/4 B5 A5:1/2 F#5:1 |
           B4:1/2 E5 G5 F#5 G5 B5:1 r:1/2 | A5:1/2 B5 C6 B5 A#5 B5:1 r:1/2 |
           Bb5:1/2 G5 E5 C5 E5 D5 C5:1 | B4:1/2 D#5 F#5 A5 B5 A5 F#5 D#5"""

GHOST = """A4:2 C5:2 | B4:3 r:1 | G4:2 B4:2 | E5:3 r:1 |
           E5:2 D5:1 C5:1 | B4:2 A4:1 F#4:1 | G4:2 E4:2 | F#4:2 D#4:2"""


def song():
    s = Song("Ghost hunt", 120)
    bass = s.track("Bass", 33, volume=92, reverb=20)
    organ = s.track("Organ", 17, volume=78, pan=40, reverb=40)
    bones = s.track("Xylophone", 13, volume=127, pan=84, reverb=50)
    ghost = s.track("Ghost", 53, volume=96, pan=60, reverb=100, chorus=40)
    brass = s.track("Brass", 61, volume=92, pan=76, reverb=50)
    kit = s.drums("Drums", volume=100, reverb=30)

    def creep(at, chords):
        for i, c in enumerate(chords):
            r = bass_key(c, "A1")
            steps = (0, 0, 3, 5, 6, 7) if c.endswith("m") else (0, 0, 4, 7, 9, 10)
            lens = (1, Fraction(1, 2), Fraction(1, 2), Fraction(1, 2), Fraction(1, 2), 1)
            pos = at + 4 * i
            for step, ln in zip(steps, lens):
                bass.note(pos, ln * Fraction(7, 10), r + step, 104)
                pos += ln

    def stabs(at, chords):
        for i, c in enumerate(chords):
            for b in (1, 3):
                organ.chord(at + 4 * i + b, Fraction(1, 3), voicing(c, "E4"), 84)

    def groove(at, bars):
        drum_pattern(kit, at, bars, {
            36: "x.......x.x.....",
            38: "....x.......x...",
            42: "x.x.x.x.x.x.x.x.",
        })

    def swoop(at, key, dur, vel=88, fall=True):
        """A ghostly 'oooh': scooped up from below, and falling away at the end."""
        ghost.ramp(at, Fraction(1, 2), -8192, 0, 8, ghost.bend)
        ghost.note(at, dur, key, vel)
        if fall:
            ghost.ramp(at + dur - 1, 1, 0, -8192, 8, ghost.bend)
        ghost.bend(at + dur, 0)

    ghost.cc(0, 1, 40)

    # Intro: the clock ticks, the bass creeps in, a ghost calls.
    creep(0, VERSE[:4])
    drum_pattern(kit, 0, 4, {76: "x...............", 77: "........x......."}, vel=100)
    drum_pattern(kit, 8, 2, {42: "x.x.x.x.x.x.x.x."}, vel=70)
    swoop(0, "B4", 7)
    swoop(8, "E5", 4, fall=False)
    swoop(12, "A4", 4)

    # Verse: the bones rattle.
    creep(16, VERSE)
    stabs(16, VERSE)
    groove(16, 8)
    bones.line(16, BONES, vel=104, legato=Fraction(3, 4))

    # Middle: the ghost sings, the brass jumps, the bones answer.
    creep(48, MIDDLE)
    stabs(48, MIDDLE)
    groove(48, 8)
    for i, c in enumerate(MIDDLE):
        brass.chord(48 + 4 * i, Fraction(1, 2), voicing(c, "G4"), 96)
        brass.chord(48 + 4 * i + Fraction(5, 2), Fraction(1, 3), voicing(c, "G4"), 88)
    for at, _, keys, _, written in parse_line(GHOST, 48):
        swoop(at, keys[0], written, vel=92, fall=written > 2)
    bones.line(58, "A5:1/4 G#5 A5 C6", vel=100)
    bones.line(66, "B5:1/4 A#5 B5 E6", vel=100)

    # Verse again, the organ doubling the bones and the ghost humming along.
    creep(80, VERSE)
    stabs(80, VERSE)
    groove(80, 8)
    bones.line(80, BONES, vel=104, legato=Fraction(3, 4))
    organ.line(80, BONES, vel=76, legato=Fraction(3, 4), transpose=-12)
    for i, k in enumerate(["B4", "B4", "Bb4", "A4"] * 2):
        swoop(80 + 4 * i, k, 4, vel=70, fall=i % 4 == 3)

    # Ending: four hits and a last shriek on E minor.
    for i, c in enumerate(["C7", "C7", "B7", "B7"]):
        brass.chord(112 + i, Fraction(1, 2), voicing(c, "G4"), 104)
        organ.chord(112 + i, Fraction(1, 2), voicing(c, "E4"), 90)
        bass.note(112 + i, Fraction(1, 2), bass_key(c, "A1"), 110)
        kit.note(112 + i, Fraction(1, 8), 38, 100)
    brass.chord(116, 3, ["E4", "G4", "B4", "E5"], 110)
    organ.chord(116, 3, ["E3", "B3", "E4", "G4"], 90)
    bass.note(116, 3, "E1", 112)
    bass.note(116, 3, "E2", 100)
    kit.note(116, Fraction(1, 8), 36, 120)
    kit.note(116, Fraction(1, 8), 49, 120)
    swoop(116, "E5", 3, vel=96)
    return s
