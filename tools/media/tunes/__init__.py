"""The game's eight tunes, each by its file name."""

from tunes import about, courtroom, ghosts, piano, synthpop, title, toccata, wellman

TUNES = {
    "Quor.Mid": toccata.song,
    "Quor2.Mid": about.song,
    "Quor3.Mid": wellman.song,
    "Quor4.Mid": ghosts.song,
    "Quor5.Mid": courtroom.song,
    "Quor6.Mid": piano.song,
    "Quor7.Mid": synthpop.song,
    "Quor8.Mid": title.song,
}
