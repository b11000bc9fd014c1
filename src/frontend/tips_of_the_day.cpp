#include "frontend/tips_of_the_day.h"

#include <array>

namespace quorvane {

namespace {
const std::array<std::string, kTipCount> kTips = {
    /*  1 */ "Some holes in the floors are deadly, some are not.",
    /*  2 */ "The chandelier marks the entrance room.",
    /*  3 */ "Watch out for those bombs!",
    /*  4 */ "Notes are scattered all over the house.",
    /*  5 */ "The notes give you clues about different things.",
    /*  6 */ "Try to find all the keys.",
    /*  7 */ "One key opens the laundry chute.",
    /*  8 */ "One elevator is deadly.",
    /*  9 */ "The bookshelves hide secret things.",
    /* 10 */ "There is an underpass on floor -2.",
    /* 11 */ "There are 20 rooms in a row on floor -1.",
    /* 12 */ "The elevators are better to use than the stairs.",
    /* 13 */ "Did you try ringing the doorbell yet?",
    /* 14 */ "Some of the keys go to locked doors.",
    /* 15 */ "If a door is stuck, then it isn't locked and doesn't need a key.",
    /* 16 */ "Sometimes when you click on the floor, something appears.",
    /* 17 */ "The laundry chute requires a key.",
    /* 18 */ "The Wellman is waiting for you at the bottom of 'The Well'.",
    /* 19 */ "There's a monster waiting for you on floor 9.",
    /* 20 */ "Floor 15 is flooded.",
    /* 21 */ "There is a series of elevators that lead to death.",
    /* 22 */ "Don't always trust the notes!",
    /* 23 */ "Where's the treasure?",
    /* 24 */ "There are notes scattered on one floor that hide a secret code.",
    /* 25 */ "If you think this game is huge, you should see the code!!!",
    /* 26 */ "Part of this game was first built on an old computer with a tiny screen and very little memory.",
    /* 27 */ "There is a woman in danger on floor 9.",
    /* 28 */ "This game has some secret codes. One makes you invincible.",
    /* 29 */ "This game has some secret codes. One lets you go to any room in the house.",
    /* 30 */ "This game's development was started sometime in 1996, and finished on September 5, 2000.",
    /* 31 */ "The whole mansion was thought up, drawn and built by the game's one creator.",
    /* 32 */ "The company that distributes this game belongs to the same people who made it.",
    /* 33 */ "Remember - Don't try games like this at home!",
    /* 34 */ "Have you played the two earlier editions of the Quorvane?",
};
}  // namespace

const std::string& TipOfTheDay(int n) { return kTips.at(static_cast<std::size_t>(n - 1)); }

}  // namespace quorvane
