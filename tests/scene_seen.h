#pragma once
// What a player sees of a scene, as one line of text that two scenes can be compared by.

#include <set>
#include <sstream>
#include <string>

#include "house/scene.h"
#include "state/game_state.h"

namespace quorvane {

// What a player sees of a scene: the visible view elements with their pictures, the enabled
// movement buttons, the note shown and the hole's height.
inline std::string SceneSeen(Scene& scene, const GameState& state) {
    static const std::set<Element> kIgnored = {Element::DarkRoomBackdrop, Element::BlackoutCover,
                                               Element::DeathCurtain, Element::RooftopBackground,
                                               Element::AtticBackground, Element::TreasureChest};
    std::ostringstream seen;
    for (std::size_t i = 0; i + kStoreCount < kSceneElements.size(); ++i) {
        const auto element = static_cast<Element>(i);
        if (kIgnored.count(element) || !scene[element].Visible()) continue;
        seen << kSceneElements[i].role << "[" << scene[element].Picture() << "] ";
    }
    seen << "| exits";
    const char* kLetters = "FRLBUD";
    for (int b = 0; b < 6; ++b) {
        if (scene.Button(static_cast<MoveButton>(b)).Enabled()) seen << ' ' << kLetters[b];
    }
    // The note's text and the hole's height carry over unseen until a room shows them.
    if (scene[Element::Note].Visible()) seen << " | note \"" << state.NoteText << "\"";
    if (scene[Element::Hole].Visible()) seen << " | hole " << scene[Element::Hole].Top();
    return seen.str();
}

}  // namespace quorvane
