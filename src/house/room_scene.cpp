/*
 * Turns one row of the room table into a visible room. RowMatches is the test that comes first;
 * PutRoomRow then lays out the background, the two sides, the centre pieces and the props, enables
 * the movement buttons and ends with the effects. Nothing here hides a piece, so the view has to
 * be cleared beforehand. The game state takes part as well: SoundOn gates sounds, key flags decide
 * whether a key lies in the room, and NoteText receives the text of a note.
 */
#include "house/room_scene.h"

#include <string_view>

#include "state/music.h"

namespace quorvane {

// The enum value is the index into kKeyItems, so the two must stay in the same order. The result
// is a reference into state: writing through it changes the flag itself.
Int& KeyFlagOf(GameState& state, KeyFlag key) { return state.*kKeyItems[static_cast<int>(key)].flag; }

platform::Control& ExitButton(Scene& scene, char exit) {
    switch (exit) {
        case 'F': return scene.Button(MoveButton::Forward);
        case 'R': return scene.Button(MoveButton::Right);
        case 'L': return scene.Button(MoveButton::Left);
        case 'B': return scene.Button(MoveButton::Back);
        case 'U': return scene.Button(MoveButton::Up);
        // Besides 'D', a letter not listed above ends here too, so a mistyped exit in a row
        // enables Down instead of failing.
        default: return scene.Button(MoveButton::Down);
    }
}

bool RowMatches(const RoomRow& row, const GameState& state) {
    for (const RoomEffect& effect : row.effects) {
        // A row without this kind of effect matches whatever the state holds.
        if (effect.kind == EffectKind::MatchOnlyWhileSoundOnIs0Or1 && state.SoundOn != 0 && state.SoundOn != 1) {
            return false;
        }
    }
    return true;
}

namespace {
using E = Element;

void PutBackground(Bg bg, Scene& scene) {
    switch (bg) {
        case Bg::None: break;
        case Bg::P: scene[E::PlainRoomBackground].Show(); break;
        case Bg::O: scene[E::BackOpeningBackground].Show(); break;
        case Bg::R: scene[E::RecessBackground].Show(); break;
        case Bg::H: scene[E::HouseFrontBackground].Show(); break;
        case Bg::T: scene[E::RooftopBackground].Show(); break;
        case Bg::A: scene[E::AtticBackground].Show(); break;
    }
}

void PutSide(Side side, Scene& scene, E door, E wall, E spot) {
    switch (side) {
        case Side::None: break;
        case Side::D: scene[door].Show(); break;
        case Side::Dx:
            scene[door].Show();
            // The door is visible but dead until something enables it, as BombUnlessImmortal does
            // with LeftDoor in 1/7 for an immortal player.
            scene[door].Disable();
            break;
        case Side::DFront:
            scene[door].Show();
            scene[door].BringToFront();
            break;
        case Side::W: scene[wall].Show(); break;
        case Side::S: scene[spot].Show(); break;
        case Side::WS:
            scene[wall].Show();
            scene[spot].Show();
            break;
    }
}

void PutCentre(Centre centre, Scene& scene) {
    switch (centre) {
        case Centre::E:
        case Centre::EFront:
            scene[E::ElevatorDoors].Show();
            scene[E::FloorIndicator].Show();
            if (centre == Centre::EFront) scene[E::FloorIndicator].BringToFront();
            break;
        case Centre::Su:
        case Centre::Sd:
            // Both directions share the one Stairway piece, so its picture is chosen before it is
            // shown.
            scene.CopyPicture(E::Stairway, centre == Centre::Su ? E::StairsUpPicture : E::StairsDownPicture);
            scene[E::Stairway].Show();
            break;
        case Centre::BD: scene[E::BackDoor].Show(); break;
        case Centre::FD:
            scene[E::FrontDoor].Show();
            scene[E::Doorbell].Show();
            break;
        case Centre::K:
            scene[E::SlidingBookcase].Show();
            scene[E::BookcaseWallPanel].Show();
            break;
        case Centre::Ch: scene[E::Chandelier].Show(); break;
        case Centre::Hc:
        case Centre::Hf:
            // One Hole piece serves both places, so Top is set before it is shown: 1570 in rows
            // with an Up exit such as -1/1, 4795 in 1/9 with its Down exit.
            scene[E::Hole].SetTop(centre == Centre::Hc ? 1570 : 4795);
            scene[E::Hole].Show();
            break;
        case Centre::H: scene[E::Hole].Show(); break;
    }
}

bool GateOpen(SoundGate gate, const GameState& state) {
    switch (gate) {
        case SoundGate::Always: return true;
        case SoundGate::SoundOnIs1: return state.SoundOn == 1;
        case SoundGate::SoundOnNot0: return state.SoundOn != 0;
    }
    return false;
}

void CarryOut(const RoomEffect& effect, Scene& scene, GameState& state, platform::Runtime& runtime) {
    switch (effect.kind) {
        case EffectKind::StartTimer: scene.Timer(effect.timer).Enable(); break;
        case EffectKind::StopTimer: scene.Timer(effect.timer).Disable(); break;
        case EffectKind::PlaySound:
            if (GateOpen(effect.gate, state)) runtime.PlaySound(effect.file);
            break;
        case EffectKind::SendMusic: SendMusic(state, runtime, effect.verb, effect.file); break;
        case EffectKind::Show: scene[*effect.element].Show(); break;
        case EffectKind::BringToFront: scene[*effect.element].BringToFront(); break;
        case EffectKind::SendToBack: scene[*effect.element].SendToBack(); break;
        case EffectKind::PlaceNote: scene[E::Note].Move(effect.left, effect.top); break;
        case EffectKind::BombCountdownUnlessImmortal:
            if (!IsImmortal(state)) {
                scene.Timer(GameTimer::BombCountdownTimer).Enable();
            } else {
                // An immortal player gets a way out in place of the countdown: 1/7 lists no exits,
                // and here its left door and the 'L' button are enabled. 7/8 names neither a piece
                // nor an exit, as its own "RL" is already open.
                if (effect.element) scene[*effect.element].Enable();
                if (effect.exit) ExitButton(scene, effect.exit).Enable();
            }
            break;
        case EffectKind::MatchOnlyWhileSoundOnIs0Or1: break;
    }
}

bool LeftOut(const RoomEffect& effect, EffectsLeftOut leftOut) {
    // The null test comes first because a string_view must not be built from a null pointer; after
    // it the names are compared by content, not by address.
    const auto file = [&](const char* name) { return effect.file && std::string_view(effect.file) == name; };
    if (leftOut.lockedLobbySound && effect.kind == EffectKind::PlaySound && file("Quor10.Wav")) return true;
    if (leftOut.delayedSound && effect.kind == EffectKind::StartTimer && effect.timer == GameTimer::DelayedSoundTimer) {
        return true;
    }
    if (leftOut.pianoTuneStop) {
        if (effect.kind == EffectKind::SendMusic && file("Quor6.Mid")) return true;
        if (effect.kind == EffectKind::StartTimer && effect.timer == GameTimer::MusicLoopTimer) return true;
    }
    return false;
}
}  // namespace

void PutRoomRow(const RoomRow& row, Scene& scene, GameState& state, platform::Runtime& runtime,
                EffectsLeftOut leftOut) {
    PutBackground(row.bg, scene);
    PutSide(row.left, scene, E::LeftDoor, E::LeftWall, E::LeftDoorSpot);
    PutSide(row.right, scene, E::RightDoor, E::RightWall, E::RightDoorSpot);
    for (Centre centre : row.centre) PutCentre(centre, scene);
    for (const Prop& prop : row.props) {
        switch (prop.kind) {
            case PropKind::Shown:
                scene[prop.element].Show();
                if (prop.element == E::Note) {
                    // Keyed by the row rather than by the player's position, which suits rows for
                    // a single room. A room with no text gets an empty note, so the previous
                    // room's text does not linger.
                    const char* text = NoteTextAt(row.key.floor, row.key.firstRoom);
                    state.NoteText = text ? text : "";
                }
                break;
            case PropKind::KeyUnlessHeld:
                if (KeyFlagOf(state, prop.key) == 0) scene[E::RoomKey].Show();
                break;
            case PropKind::Sign:
                scene[E::PlaceSign].SetCaption(prop.caption);
                scene[E::PlaceSign].Show();
                break;
        }
    }
    for (const char* exit = row.exits; *exit; ++exit) ExitButton(scene, *exit).Enable();
    // Effects run in list order and after the props, so PlaceNote in 3/8 moves the note already
    // shown.
    for (const RoomEffect& effect : row.effects) {
        if (!LeftOut(effect, leftOut)) CarryOut(effect, scene, state, runtime);
    }
}

}  // namespace quorvane
