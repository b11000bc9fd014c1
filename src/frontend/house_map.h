#pragma once
// The house map: a front view of the mansion with a small marker on the room where the player
// stands, placed each time the window becomes the active one.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class HouseMapWindow {
public:
    explicit HouseMapWindow(Program& program);

    platform::Form& GetForm() { return form_; }
    // Shows the map; one opened from the game hides when that game is left.
    void Open(bool fromGame);
    void HideIfOpenedFromGame();
    void PlaceMapMarker();   // activation
    void CloseHouseMap();    // "OK" and the close box

private:
    GameState& state_;
    platform::Form form_;
    bool openedFromGame_ = false;
};

}  // namespace quorvane
