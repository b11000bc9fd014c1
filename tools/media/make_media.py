#!/usr/bin/env python3
"""Writes the game's tunes and sound effects into assets/media/.

    python3 tools/media/make_media.py [--out DIR]

Standard library only; a fixed seed per effect, so a second run writes the same bytes.
"""

import argparse
import os
import random
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source tree free of caches

import dsp  # noqa: E402
from sounds import SOUNDS  # noqa: E402
from tunes import TUNES  # noqa: E402

# Every effect strikes the ear about as hard as the others, and none clips.
LOUDNESS = 10 ** (-14 / 20)
PEAK_LIMIT = 10 ** (-1 / 20)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "media"))
    out = os.path.normpath(parser.parse_args(argv).out)
    os.makedirs(out, exist_ok=True)

    for name, make in TUNES.items():
        song = make()
        seconds = song.seconds()
        if not 40 <= seconds <= 90:
            sys.exit(f"{name} lasts {seconds:.1f} s, outside 40 to 90 s")
        song.write(os.path.join(out, name))
        print(f"{name:12s} {seconds:5.1f} s  {len(song.tracks)} tracks")

    for name, make in SOUNDS.items():
        samples = dsp.level(make(random.Random(zlib.crc32(name.encode()))), LOUDNESS, PEAK_LIMIT)
        dsp.write_wav(os.path.join(out, name), samples)
        print(f"{name:12s} {len(samples) / dsp.SR:5.2f} s  peak {dsp.db(dsp.peak(samples)):6.1f} dBFS"
              f"  RMS {dsp.db(dsp.rms(samples)):6.1f} dBFS  loudest 100 ms {dsp.db(dsp.loudness(samples)):6.1f} dBFS")


if __name__ == "__main__":
    main(sys.argv[1:])
