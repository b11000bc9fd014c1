#include "movement/transitions.h"

// The ways ahead into the back rooms and the entrance hall, and back out.

namespace quorvane {
namespace {

using namespace transition_rows;
using enum ArrivalDiff;

// Guard MiddleDoorOpen: the front door, the back doors and the slid-open bookcases.
constexpr Transition kForwardRows[] = {
    //   from       to
    Row({1, 1}, {1,  2}),
    Row({1, 2}, {1, 10}),
    Row({1, 3}, {1, 11}),
    Row({2, 8}, {2, 12}),
    Row({3, 1}, {3, 10}),
    Row({4, 9}, {4, 13}),
};

// No guard.
constexpr Transition kBackRows[] = {
    //   from        to
    Row({1,  2}, {1, 1}, {FrontDoorShownOpen, MiddleDoorOpenSet, LookUpEnabled}),  // out to the entrance, door left open
    Row({1, 10}, {1, 2}),
    Row({1, 11}, {1, 3}),
    Row({2, 12}, {2, 8}),
    Row({4, 13}, {4, 9}),
    Row({3, 10}, {3, 1}),
};

}  // namespace

std::span<const Transition> ForwardRows() { return kForwardRows; }
std::span<const Transition> BackRows() { return kBackRows; }

}  // namespace quorvane
