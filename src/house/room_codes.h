#pragma once

#include <cstdint>
#include <optional>

// The vocabulary of the room table: the codes its rows are written in, the
// game window's scene elements and timers, the key flags, and the effects a
// row carries out when its scene is put.

namespace quorvane {

// What fills the back of the view.
enum class Bg : std::uint8_t {
    None,  // no background: the view stays black (the dark rooms, the fall)
    P,     // PlainRoomBackground
    O,     // BackOpeningBackground
    R,     // RecessBackground
    H,     // HouseFrontBackground
    T,     // RooftopBackground
    A,     // AtticBackground
};

// What closes the left or the right side of the room.
enum class Side : std::uint8_t {
    None,    // nothing
    D,       // the side's door shown, left enabled or disabled as the last scene left it
    Dx,      // the side's door shown and disabled
    DFront,  // the side's door shown and brought to the front of every element
    W,       // the side's wall
    S,       // the side's invisible door spot
    WS,      // the side's wall with its door spot over it
};

// The centre pieces; a row shows up to three.
enum class Centre : std::uint8_t {
    E,       // ElevatorDoors and FloorIndicator
    EFront,  // ElevatorDoors and FloorIndicator, the indicator brought to the front
    Su,      // Stairway carrying the StairsUpPicture
    Sd,      // Stairway carrying the StairsDownPicture
    BD,      // BackDoor
    FD,      // FrontDoor and Doorbell
    K,       // SlidingBookcase and BookcaseWallPanel
    Ch,      // Chandelier
    Hc,      // Hole put at Top 1570, in the ceiling
    Hf,      // Hole put at Top 4795, in the floor
    H,       // Hole shown at the Top where it was last put
};

// The game window's picture layers, front to back in their design stacking
// order, then the ten picture stores that door and stairway pictures are
// copied from.
enum class Element : std::uint8_t {
    TreasureChest,
    AtticBackground,
    RooftopBackground,
    FloodWater,
    Snake,
    Scientist,
    RightDoorSpot,
    LeftDoorSpot,
    DarkRoomBackdrop,
    HangingLamp,
    IdCard,
    PlayerPiano,
    LookUpView,
    Couch,
    Vanity,
    Armoire,
    LouvredCloset,
    EntertainmentCentre,
    Rug,
    BulletinBoard,
    AbstractPainting,
    BeachPainting,
    Television,
    FilingCabinet,
    Bed,
    Wellman,
    PlaceSign,
    LaundryChute,
    Fan,
    DiningTable,
    Lamp,
    CoffeeMaker,
    KitchenCounter,
    FloorSpot,
    DartBoard,
    PaintCan,
    TrashCan,
    WallClock,
    CoffeeCup,
    Doorbell,
    RoomKey,
    WallWindow,
    FloorIndicator,
    Hole,
    Bomb,
    Note,
    Chair,
    LeftWall,
    RightWall,
    Chandelier,
    Stairway,
    ElevatorDoors,
    BookcaseWallPanel,
    RightDoor,
    LeftDoor,
    SlidingBookcase,
    BookcaseOpening,
    BackDoor,
    RecessBackground,
    ViewFrame,
    BackOpeningBackground,
    FrontDoor,
    HouseFrontBackground,
    BlackoutCover,
    PlainRoomBackground,
    ExplosionBackground,
    DeathCurtain,
    // Picture stores: never shown.
    FrontDoorClosedPicture,
    FrontDoorOpenPicture,
    BackDoorClosedPicture,
    BackDoorOpenPicture,
    LeftDoorClosedPicture,
    LeftDoorOpenPicture,
    RightDoorClosedPicture,
    RightDoorOpenPicture,
    StairsUpPicture,
    StairsDownPicture,
};

// The nine keys in their fixed order (items list, saved game, all-keys mode).
enum class KeyFlag {
    HasLaundryKey,
    HasDoorKey1,
    HasSecretKey,
    HasDoorKey2,
    HasWellKey,
    HasTowerKey,
    HasClosetKey,
    HasDoorKey3,
    HasTreasureKey,
};

// The game window's timers, Timer1 to Timer11 in this order.
enum class GameTimer {
    ThunderTimer,
    BookcaseSlideTimer,
    PositionLabelTimer,
    BlackoutTimer,
    GameOverTimer,
    BombCountdownTimer,
    FloorIndicatorTimer,
    RoomJumpWatchTimer,
    DelayedSoundTimer,
    MusicLoopTimer,
    SnakeEncounterTimer,
};

// When a sound effect may play.
enum class SoundGate : std::uint8_t {
    Always,       // whatever SoundOn is
    SoundOnIs1,   // only while SoundOn = 1
    SoundOnNot0,  // while SoundOn is anything but 0
};

// What a row does besides showing its pieces, carried out in the row's order.
enum class EffectKind : std::uint8_t {
    // Start the game window's timer `timer`; its ticks belong to that timer's own handler.
    StartTimer,
    // Stop the game window's timer `timer`.
    StopTimer,
    // Play the wave file `file` asynchronously, by bare name, if `gate` allows it now.
    PlaySound,
    // MusicFile := `file`, then send the music command `verb` ("Play " or "Stop ")
    // followed by MusicFile; the result goes to MciResult and is not examined.
    SendMusic,
    // Show `element` (one that no column of the row names, such as DeathCurtain).
    Show,
    // Put `element` in front of every element of the game window, until the window is unloaded.
    BringToFront,
    // Put `element` behind every element of the game window, until the window is unloaded.
    SendToBack,
    // Move Note to Top `top`, Left `left` (the next scene put moves it back).
    PlaceNote,
    // If PlayerName is not "qrvimm4" (compared case-sensitively), start
    // BombCountdownTimer. Otherwise start nothing; instead enable `element` (a door)
    // when given and the movement button of exit letter `exit` when given.
    BombCountdownUnlessImmortal,
    // A condition on the match, tested before anything of the row is applied: unless
    // SoundOn is 0 or 1 the row does not match, so the scene put stops as for a
    // position without a row (view cleared, SceneBusy not cleared). Always listed first.
    MatchOnlyWhileSoundOnIs0Or1,
};

// One effect of a row; only the fields its kind names are used.
struct RoomEffect {
    EffectKind kind = EffectKind::StartTimer;
    GameTimer timer = GameTimer::ThunderTimer;
    std::optional<Element> element;
    const char* file = nullptr;  // bare wave or MIDI file name
    SoundGate gate = SoundGate::Always;
    const char* verb = nullptr;  // "Play " or "Stop "
    char exit = '\0';            // an exit letter (F, R, L, B, U, D), '\0' for none
    std::int16_t top = 0;
    std::int16_t left = 0;
};

// Short constructors the row tables are written with.
namespace rows {

constexpr RoomEffect StartTimer(GameTimer timer) {
    RoomEffect effect;
    effect.kind = EffectKind::StartTimer;
    effect.timer = timer;
    return effect;
}

constexpr RoomEffect StopTimer(GameTimer timer) {
    RoomEffect effect;
    effect.kind = EffectKind::StopTimer;
    effect.timer = timer;
    return effect;
}

constexpr RoomEffect Sound(const char* file, SoundGate gate) {
    RoomEffect effect;
    effect.kind = EffectKind::PlaySound;
    effect.file = file;
    effect.gate = gate;
    return effect;
}

constexpr RoomEffect StopMusic(const char* file) {
    RoomEffect effect;
    effect.kind = EffectKind::SendMusic;
    effect.verb = "Stop ";
    effect.file = file;
    return effect;
}

constexpr RoomEffect Show(Element element) {
    RoomEffect effect;
    effect.kind = EffectKind::Show;
    effect.element = element;
    return effect;
}

constexpr RoomEffect ToFront(Element element) {
    RoomEffect effect;
    effect.kind = EffectKind::BringToFront;
    effect.element = element;
    return effect;
}

constexpr RoomEffect ToBack(Element element) {
    RoomEffect effect;
    effect.kind = EffectKind::SendToBack;
    effect.element = element;
    return effect;
}

constexpr RoomEffect PlaceNote(int top, int left) {
    RoomEffect effect;
    effect.kind = EffectKind::PlaceNote;
    effect.top = static_cast<std::int16_t>(top);
    effect.left = static_cast<std::int16_t>(left);
    return effect;
}

// The bomb room's fuse; an immortal player instead finds `door` and `exit` enabled.
constexpr RoomEffect BombUnlessImmortal(std::optional<Element> door = std::nullopt, char exit = '\0') {
    RoomEffect effect;
    effect.kind = EffectKind::BombCountdownUnlessImmortal;
    effect.element = door;
    effect.exit = exit;
    return effect;
}

constexpr RoomEffect BombUnlessImmortal(char exit) {
    return BombUnlessImmortal(std::nullopt, exit);
}

constexpr RoomEffect OnlyWhileSoundOnIs0Or1() {
    RoomEffect effect;
    effect.kind = EffectKind::MatchOnlyWhileSoundOnIs0Or1;
    return effect;
}

}  // namespace rows

}  // namespace quorvane
