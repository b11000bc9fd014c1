"""Quor7.Mid: an 1980s synth-pop instrumental of our own in A minor: pumping octave
bass, a drum machine, a square-wave arpeggio, warm pads and a saw-wave lead."""

from fractions import Fraction

from midi import Song, bass_key, drum_pattern, voicing

VERSE = ["Am", "F", "G", "Em"] * 2
CHORUS = ["F", "G", "Am", "Am", "F", "G", "E", "E"]

VERSE_LEAD = """A4:3/4 C5 E5:1/2 D5 C5 D5 E5 | F5:3/4 E5 C5:1/2 A4:1 r:1 |
                G4:1/2 B4 D5:3/4 C5 B4:1/2 G4:1 | E5:3/2 D5:1/2 B4:1 r:1 |
                A4:3/4 C5 E5:1/2 A5 G5 E5 D5 | C5:3/4 D5 F5:1/2 E5:1 C5 |
                D5:1/2 D5 B5:3/4 A5 G5:1/2 E5 D5 | E5:3 r:1"""
CHORUS_LEAD = """A5:1 G5:1/2 A5:1 C6:1/2 A5:1 | G5:3/2 F5:1/2 E5 D5 B4:1 |
                 C5:1/2 E5 A5:1 G5:1/2 E5 C5:1 | E5:2 D5:1 C5 |
                 A5:1 G5:1/2 A5:1 C6:1/2 D6:1 | B5:3/2 G5:1/2 D5:1 G5 |
                 G#5:3/2 E5:1/2 B4:1 D5 | E5:2 r:2"""

GROOVE = {
    36: "x.....x.x.......",
    38: "....x.......x...",
    39: "....x.......x...",
    42: "x.x.x.x.x.x.x...",
    46: "..............x.",
}


def song():
    s = Song("Neon", 118, level=0.84)
    lead = s.track("Saw lead", 81, volume=86, pan=64, reverb=50, chorus=40)
    brass = s.track("Synth brass", 62, volume=74, pan=52, reverb=50)
    arp = s.track("Arpeggio", 80, volume=100, pan=88, reverb=60)
    pad = s.track("Pad", 89, volume=76, pan=40, reverb=80, chorus=60)
    bass = s.track("Synth bass", 38, volume=104, reverb=10)
    kit = s.drums("Drum machine", kit=24, volume=104, reverb=30)

    def pump(at, chords):
        for i, c in enumerate(chords):
            r = bass_key(c, "E1")
            for e in range(8):
                bass.note(at + 4 * i + Fraction(e, 2), Fraction(3, 10), r + 12 * (e % 2), 100 if e % 2 == 0 else 88)

    def arpeggio(at, chords, vel=74):
        for i, c in enumerate(chords):
            t = voicing(c, "A4")[:3]
            seq = (t[0], t[1], t[2], t[0] + 12)
            for n in range(16):
                arp.note(at + 4 * i + Fraction(n, 4), Fraction(1, 6), seq[n % 4], vel)

    def pads(at, chords):
        for i, c in enumerate(chords):
            pad.chord(at + 4 * i, 4, voicing(c, "E4"), 70)

    def drums(at, bars):
        drum_pattern(kit, at, bars, GROOVE, vel=96)
        kit.note(at, Fraction(1, 8), 49, 110)
        fill = at + 4 * bars - 2
        for n, key in enumerate((50, 50, 48, 48, 47, 47, 45, 45)):
            kit.note(fill + Fraction(n, 4), Fraction(1, 8), key, 90 + 3 * n)

    # Intro: pads and arpeggio, the bass and drums join halfway.
    pads(0, VERSE[:4])
    arpeggio(0, VERSE[:4], vel=64)
    pump(8, VERSE[2:4])
    drum_pattern(kit, 8, 2, {36: "x...x...x...x...", 42: "x.x.x.x.x.x.x.x."}, vel=90)

    for at, chords, melody in ((16, VERSE, VERSE_LEAD), (48, CHORUS, CHORUS_LEAD),
                               (80, VERSE, VERSE_LEAD), (112, CHORUS, CHORUS_LEAD)):
        pads(at, chords)
        pump(at, chords)
        drums(at, 8)
        lead.line(at, melody, vel=100, legato=Fraction(4, 5))
        if at >= 48:
            arpeggio(at, chords, vel=60)
    brass.line(112, CHORUS_LEAD, vel=90, transpose=-12)

    # Outro: a last turn and A minor held.
    pad.chord(144, 4, voicing("F", "E4"), 74)
    pump(144, ["F"])
    lead.line(144, "C6:2 A5:1 G5", vel=100)
    drum_pattern(kit, 144, 1, GROOVE, vel=96)
    pad.chord(148, 3, voicing("Am", "E4"), 80)
    lead.note(148, 3, "A5", 104)
    brass.chord(148, 3, ["A3", "C4", "E4", "A4"], 96)
    bass.note(148, 3, "A1", 110)
    bass.note(148, 3, "A2", 96)
    kit.note(148, Fraction(1, 8), 36, 120)
    kit.note(148, Fraction(1, 8), 49, 120)
    return s
