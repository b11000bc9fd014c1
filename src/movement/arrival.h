#pragma once
// An arrival scene: the destination's room table row, with the differences a transition lists.

#include "house/scene.h"
#include "movement/transitions.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

// Puts the scene of the destination and stores the position (Room, then Floor) with SceneBusy 0.
// False when the destination has no scene: the view stays blank and nothing is stored.
bool PutArrival(FloorRoom destination, ArrivalDiffs diffs, Scene& scene, GameState& state,
                platform::Runtime& runtime);

}  // namespace quorvane
