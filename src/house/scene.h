#pragma once
// The scene of the game window's view: its elements by role, the six movement buttons, and the
// scene put's reset.

#include <array>

#include "house/room_codes.h"
#include "house/scene_elements.h"
#include "platform/form.h"
#include "state/game_state.h"

namespace quorvane {

enum class MoveButton { Forward, Right, Left, Back, Up, Down };

class Scene {
public:
    Scene(platform::Form& form, GameState& state);

    platform::Control& operator[](Element element) const { return *elements_[static_cast<int>(element)]; }
    platform::Control& Button(MoveButton button) const { return *buttons_[static_cast<int>(button)]; }
    platform::Control& Timer(GameTimer timer) const { return *timers_[static_cast<int>(timer)]; }
    platform::Form& GetForm() const { return form_; }

    // Copies a store's picture into a layer; the store keeps its own.
    void CopyPicture(Element layer, Element store) const { (*this)[layer].CopyPictureFrom((*this)[store]); }

    // The reset that opens every scene put.
    void SceneClear();

    // The reset that opens every move; the stairway's form leaves the elements that no stairway
    // room shows as they are.
    enum class MoveClearForm { Move, Forward, Down, Stairway };
    void MoveClear(MoveClearForm form);

    // The chute's partial reset.
    void ChuteClear();

    // The reset that opens an elevator lobby's redraw: the door flags, the bookcase and bomb
    // timers and the elements from LookUpView to TreasureChest stay as they are.
    void LobbyClear();

    platform::Control& LookUpButton() const { return *lookUp_; }

private:
    void ClearScene(bool withStandingElements);

    platform::Form& form_;
    GameState& state_;
    std::array<platform::Control*, kSceneElements.size()> elements_{};
    std::array<platform::Control*, 6> buttons_{};
    std::array<platform::Control*, 11> timers_{};
    platform::Control* lookUp_ = nullptr;
};

}  // namespace quorvane
