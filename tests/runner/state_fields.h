#pragma once
// The game state's fields by name, for scenarios that set and read them.

#include <string>
#include <variant>

#include "state/game_state.h"

namespace quorvane::scenarios {

using FieldRef = std::variant<Int GameState::*, Text GameState::*>;

// The field of that name, or nothing.
const FieldRef* FindStateField(const std::string& name);

}  // namespace quorvane::scenarios
