/*
 * Holds the scenes of floors 9 to 31 as constant rows and hands them out as one read-only span. A
 * row ties a single position, or a range of rooms on one floor, to its background, side and centre
 * pieces, props, exits string and effects. Nothing is drawn or switched here: the effects are
 * entries in a list, to be carried out by whoever puts the row on the view. The centre tower's
 * rows are computed by a small helper at compile time, and the others are written out by hand. No
 * state is kept or changed, so the rows can be read at any moment and in any order.
 */
#include "house/room_table.h"

namespace quorvane {
namespace {

using enum Centre;
using enum Element;
using enum GameTimer;
using enum KeyFlag;
using namespace rows;

// Feeds the first entry of kSnakeRoom, the effect list used by floor 9, room 8. That list is one
// sound, six StopMusic entries and one StartTimer, so it fills 8 of the 9 places of an EffectList;
// one more still fits, but a tenth entry fails to compile because the FixedList constructor
// accepts at most Capacity items. The list keeps the order written, so the encounter timer stands
// last, behind the sound and the music stops. The row that uses it has an empty exits string and
// so enables no movement button: leaving the room depends on something other than this row.
constexpr const char* kSnakeRoomSound = "Quor14.Wav";

// The snake room silences every tune, the piano's included, before the encounter.
constexpr EffectList kSnakeRoom = {
    Sound(kSnakeRoomSound, SoundGate::Always),
    StopMusic("Quor.Mid"), StopMusic("Quor4.Mid"), StopMusic("Quor5.Mid"),
    StopMusic("Quor7.Mid"), StopMusic("Quor8.Mid"), StopMusic("Quor6.Mid"),
    StartTimer(SnakeEncounterTimer),
};

// The centre tower, floors 22 to 29, zig-zags: on even floors room 1 has the ceiling
// hole up and room 3 the floor hole down, on odd floors the other way round. Room 1
// opens to the left, room 3 to the right.
constexpr RoomRow TowerRoom(int floor, int room) {
    // Room 1 is told apart from everything else, so an argument that is not 1 is built as the
    // right-hand room. The calls in the table pass 1 or 3; a 2 would compile as well and give a
    // right-hand room keyed to position 2. This one flag picks both the side that gets Side::D,
    // with Side::W opposite, and the first letter of the exits string, L or R. Deriving both from
    // the same flag keeps the open side and the enabled button in step, which a row written by
    // hand has to do for itself.
    const bool left = room == 1;
    // True when "even floor" and "left room" agree, which swaps the two rooms on each floor. Floor
    // 22, room 1: true == true, so up, giving Hc and \"LU\". Floor 22, room 3: true == false, so
    // down, giving Hf and \"RD\". Floor 23, room 1: false == true, so down; floor 23, room 3:
    // false == false, so up. An upward room thus has a downward one in the same room a floor
    // higher, as 22/1 with 23/1 and 23/3 with 24/3. The ends must fit the handwritten rows: 21/3
    // has Hc for the hole of 22/3, and 30/3 has Hf for 29/3.
    const bool up = (floor % 2 == 0) == left;
    // The key is written as bare braces, which pick the RoomKey constructor for a floor and one
    // room, so range is false. The type can't be named here, because inside this anonymous
    // namespace RoomKey means the Element enumerator brought in by using enum. The centre list
    // gets one entry, while props and effects stay empty. The exits string is a literal with
    // static storage, so its pointer stays good after the return. For floor 25, room 3, left is
    // false and up is true: the row gets Side::W on the left, Side::D on the right, Hc and \"RU\".
    return {{floor, room}, Bg::P, left ? Side::D : Side::W, left ? Side::W : Side::D,
            {up ? Hc : Hf}, {}, left ? (up ? "LU" : "LD") : (up ? "RU" : "RD"), {}};
}

// Floors 9 to 31. The dark rooms of floor 9 and the hidden-door rooms of floor 16 are
// entered through door spots; the room-9 lobbies of section 3 show their right door
// disabled although R is enabled.
constexpr RoomRow kUpperFloorRows[] = {
    //  floor, room         bg        left          right         centre    props                            exits  effects
    { {  9,  1},            Bg::None, Side::S,      Side::S,      {},       {HangingLamp, DarkRoomBackdrop}, "RL",  {ToBack(DarkRoomBackdrop)} },
    { {  9,  3},            Bg::None, Side::S,      Side::S,      {},       {HangingLamp, DarkRoomBackdrop}, "RL",  {ToBack(DarkRoomBackdrop)} },
    { {  9,  4},            Bg::None, Side::S,      Side::S,      {},       {HangingLamp, DarkRoomBackdrop}, "RL",  {ToBack(DarkRoomBackdrop)} },
    { {  9,  5},            Bg::None, Side::S,      Side::S,      {},       {HangingLamp, DarkRoomBackdrop}, "RL",  {ToBack(DarkRoomBackdrop)} },
    { {  9,  6},            Bg::None, Side::S,      Side::S,      {},       {HangingLamp, DarkRoomBackdrop}, "RL",  {ToBack(DarkRoomBackdrop)} },
    { {  9,  7},            Bg::O,    Side::D,      Side::W,      {Su},     {},                              "L",   {} },
    { {  9,  8},            Bg::P,    Side::Dx,     Side::Dx,     {},       {Scientist, Snake},              "",    kSnakeRoom },
    { {  9,  9},            Bg::O,    Side::W,      Side::Dx,     {E},      {},                              "R",   {} },
    { { 10,  1},            Bg::O,    Side::D,      Side::D,      {E},      {},                              "RL",  {} },
    { { 10,  3},            Bg::P,    Side::D,      Side::D,      {},       {DartBoard},                     "RL",  {} },
    { { 10,  4},            Bg::P,    Side::D,      Side::D,      {},       {IdCard},                        "RL",  {} },
    { { 10,  5},            Bg::P,    Side::D,      Side::D,      {},       {PaintCan},                      "RL",  {} },
    { { 10,  6},            Bg::P,    Side::D,      Side::D,      {},       {Lamp, KitchenCounter},          "RL",  {} },
    { { 10,  7},            Bg::O,    Side::D,      Side::W,      {Sd},     {},                              "L",   {} },
    { { 10,  8},            Bg::O,    Side::D,      Side::D,      {E},      {},                              "RL",  {} },
    { { 10,  9},            Bg::P,    Side::W,      Side::D,      {},       {Chair, Note},                   "R",   {} },
    { { 11,  1},            Bg::P,    Side::D,      Side::D,      {},       {WallClock, Fan},                "RL",  {} },
    { { 11,  3},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 11,  4},            Bg::P,    Side::D,      Side::D,      {},       {FilingCabinet},                 "RL",  {StopMusic("Quor6.Mid"), StartTimer(MusicLoopTimer)} },
    { { 11,  5},            Bg::P,    Side::D,      Side::D,      {},       {PlayerPiano},                   "RL",  {StopTimer(MusicLoopTimer)} },
    { { 11,  6},            Bg::P,    Side::D,      Side::D,      {},       {DiningTable},                   "RL",  {} },
    { { 11,  7},            Bg::O,    Side::D,      Side::W,      {Su},     {},                              "L",   {StopMusic("Quor6.Mid"), StartTimer(MusicLoopTimer)} },
    { { 11,  8},            Bg::O,    Side::D,      Side::D,      {E},      {},                              "RL",  {} },
    { { 11,  9},            Bg::P,    Side::W,      Side::D,      {},       {Chair, Note},                   "R",   {} },
    { { 12,  1},            Bg::P,    Side::D,      Side::D,      {},       {DartBoard},                     "RL",  {} },
    { { 12,  3},            Bg::P,    Side::D,      Side::D,      {},       {BulletinBoard},                 "RL",  {} },
    { { 12,  4},            Bg::P,    Side::D,      Side::D,      {},       {Fan},                           "RL",  {} },
    { { 12,  5},            Bg::P,    Side::D,      Side::W,      {},       {FloorSpot},                     "RL",  {} },
    { { 12,  6},            Bg::P,    Side::D,      Side::D,      {Hc},     {},                              "RL",  {} },
    { { 12,  7},            Bg::O,    Side::Dx,     Side::W,      {Sd},     {},                              "R",   {} },
    { { 12,  8},            Bg::P,    Side::D,      Side::D,      {},       {},                              "RL",  {} },
    { { 12,  9},            Bg::P,    Side::W,      Side::Dx,     {},       {Bomb},                          "",    {BombUnlessImmortal(RightDoor, 'R')} },
    { { 13,  1},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 13,  3},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 13,  4},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 13,  5},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 13,  6},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note, FloorSpot},        "RL",  {} },
    { { 13,  7},            Bg::O,    Side::D,      Side::W,      {Su},     {},                              "L",   {} },
    { { 13,  8},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 13,  9},            Bg::P,    Side::W,      Side::D,      {},       {Chair, Note},                   "R",   {} },
    { { 14,  1},            Bg::P,    Side::D,      Side::D,      {},       {AbstractPainting},              "RL",  {} },
    { { 14,  3},            Bg::O,    Side::D,      Side::D,      {E},      {},                              "RL",  {} },
    { { 14,  4},            Bg::P,    Side::D,      Side::D,      {},       {Couch},                         "RL",  {} },
    { { 14,  5},            Bg::P,    Side::D,      Side::D,      {},       {EntertainmentCentre},           "RL",  {} },
    { { 14,  6},            Bg::P,    Side::D,      Side::D,      {},       {TrashCan, Fan},                 "RL",  {} },
    { { 14,  7},            Bg::O,    Side::D,      Side::W,      {Sd},     {},                              "L",   {} },
    { { 14,  8},            Bg::P,    Side::D,      Side::D,      {},       {DiningTable, CoffeeCup},        "RL",  {} },
    { { 14,  9},            Bg::P,    Side::W,      Side::D,      {},       {Chair, Note},                   "R",   {} },
    { { 15,  7},            Bg::O,    Side::D,      Side::W,      {Su},     {},                              "L",   {} },
    { { 15,  9},            Bg::O,    Side::W,      Side::Dx,     {E},      {},                              "R",   {} },
    { { 15, RoomsBelow(9)}, Bg::P,    Side::DFront, Side::DFront, {},       {FloodWater},                    "RL",  {} },
    { { 16,  1},            Bg::P,    Side::WS,     Side::WS,     {},       {Armoire},                       "RL",  {} },
    { { 16,  3},            Bg::P,    Side::WS,     Side::WS,     {},       {BulletinBoard},                 "RL",  {} },
    { { 16,  4},            Bg::P,    Side::WS,     Side::WS,     {},       {Couch},                         "RL",  {} },
    { { 16,  5},            Bg::P,    Side::WS,     Side::WS,     {},       {},                              "RL",  {} },
    { { 16,  6},            Bg::P,    Side::WS,     Side::WS,     {},       {Bed},                           "RL",  {} },
    { { 16,  7},            Bg::O,    Side::D,      Side::W,      {Sd},     {},                              "L",   {} },
    { { 16,  8},            Bg::P,    Side::WS,     Side::WS,     {},       {PaintCan, FilingCabinet},       "RL",  {} },
    { { 16,  9},            Bg::O,    Side::W,      Side::WS,     {EFront}, {},                              "R",   {} },
    { { 17,  1},            Bg::P,    Side::D,      Side::D,      {},       {Armoire},                       "RL",  {} },
    { { 17,  3},            Bg::P,    Side::D,      Side::D,      {},       {BeachPainting, Rug},            "RL",  {} },
    { { 17,  4},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 17,  5},            Bg::P,    Side::D,      Side::D,      {},       {AbstractPainting},              "RL",  {} },
    { { 17,  6},            Bg::P,    Side::D,      Side::D,      {},       {Television},                    "RL",  {} },
    { { 17,  7},            Bg::O,    Side::D,      Side::W,      {Su},     {},                              "L",   {} },
    { { 17,  8},            Bg::P,    Side::D,      Side::D,      {},       {LouvredCloset},                 "RL",  {} },
    { { 17,  9},            Bg::O,    Side::W,      Side::WS,     {EFront}, {},                              "R",   {} },
    { { 18,  1},            Bg::P,    Side::D,      Side::D,      {},       {WallClock, Fan, PaintCan},      "RL",  {} },
    { { 18,  3},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note},                   "RL",  {} },
    { { 18,  4},            Bg::P,    Side::D,      Side::D,      {},       {DiningTable},                   "RL",  {} },
    { { 18,  5},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note, PaintCan},         "RL",  {} },
    { { 18,  6},            Bg::P,    Side::D,      Side::D,      {},       {Chair, Note, FloorSpot},        "RL",  {} },
    { { 18,  7},            Bg::O,    Side::D,      Side::W,      {Sd},     {},                              "L",   {} },
    { { 18,  8},            Bg::O,    Side::D,      Side::D,      {E},      {PaintCan},                      "RL",  {} },
    { { 18,  9},            Bg::O,    Side::W,      Side::D,      {Su},     {},                              "R",   {} },
    { { 19,  1},            Bg::P,    Side::D,      Side::D,      {},       {EntertainmentCentre},           "RL",  {} },
    { { 19,  3},            Bg::P,    Side::D,      Side::D,      {},       {DiningTable, CoffeeCup},        "RL",  {} },
    { { 19,  4},            Bg::P,    Side::D,      Side::D,      {},       {BulletinBoard},                 "RL",  {} },
    { { 19,  5},            Bg::P,    Side::D,      Side::D,      {},       {FilingCabinet},                 "RL",  {} },
    { { 19,  6},            Bg::P,    Side::D,      Side::D,      {},       {CoffeeMaker, KitchenCounter},   "RL",  {} },
    { { 19,  7},            Bg::O,    Side::D,      Side::W,      {E},      {},                              "L",   {} },
    { { 19,  8},            Bg::P,    Side::D,      Side::D,      {},       {DartBoard},                     "RL",  {} },
    { { 19,  9},            Bg::O,    Side::W,      Side::D,      {Sd},     {},                              "R",   {} },
    { { 20,  1},            Bg::P,    Side::D,      Side::D,      {},       {Couch},                         "RL",  {} },
    { { 20,  3},            Bg::P,    Side::D,      Side::D,      {},       {Vanity},                        "RL",  {} },
    { { 20,  4},            Bg::P,    Side::D,      Side::D,      {},       {Bed},                           "RL",  {} },
    { { 20,  5},            Bg::O,    Side::D,      Side::D,      {Su},     {},                              "RL",  {} },
    { { 20,  6},            Bg::P,    Side::D,      Side::D,      {},       {BeachPainting},                 "RL",  {} },
    { { 20,  7},            Bg::O,    Side::D,      Side::W,      {E},      {},                              "L",   {} },
    { { 20,  8},            Bg::P,    Side::D,      Side::D,      {},       {Bed},                           "RL",  {} },
    { { 20,  9},            Bg::O,    Side::W,      Side::D,      {Su},     {},                              "R",   {} },
    { { 21,  1},            Bg::P,    Side::W,      Side::D,      {},       {Chair, Note},                   "R",   {} },
    { { 21,  3},            Bg::P,    Side::D,      Side::W,      {Hc},     {},                              "LU",  {} },
    { { 21,  4},            Bg::P,    Side::D,      Side::D,      {},       {Lamp, KitchenCounter},          "RL",  {} },
    { { 21,  5},            Bg::O,    Side::D,      Side::D,      {Sd},     {},                              "RL",  {} },
    { { 21,  6},            Bg::P,    Side::D,      Side::D,      {},       {PaintCan},                      "RL",  {} },
    { { 21,  7},            Bg::P,    Side::D,      Side::W,      {},       {Chair, Note},                   "L",   {} },
    { { 21,  8},            Bg::P,    Side::D,      Side::D,      {Hc},     {PaintCan},                      "RLU", {} },
    { { 21,  9},            Bg::O,    Side::W,      Side::D,      {Sd},     {},                              "R",   {} },
    TowerRoom(22, 1),
    TowerRoom(22, 3),
    { { 22,  7},            Bg::O,    Side::D,      Side::None,   {E},      {},                              "",    {} },
    { { 22,  8},            Bg::T,    Side::None,   Side::None,   {},       {RoomKey},                       "D",   {ToFront(RoomKey)} },
    { { 22,  9},            Bg::O,    Side::W,      Side::W,      {EFront}, {},                              "",    {} },
    TowerRoom(23, 1),
    TowerRoom(23, 3),
    { { 23,  7},            Bg::O,    Side::D,      Side::None,   {E},      {},                              "",    {} },
    { { 23,  9},            Bg::O,    Side::W,      Side::W,      {EFront}, {},                              "",    {} },
    TowerRoom(24, 1),
    TowerRoom(24, 3),
    { { 24,  7},            Bg::O,    Side::W,      Side::W,      {E, H},   {},                              "D",   {} },
    { { 24,  9},            Bg::O,    Side::W,      Side::Dx,     {E},      {},                              "R",   {} },
    TowerRoom(25, 1),
    TowerRoom(25, 3),
    { { 25,  7},            Bg::O,    Side::W,      Side::W,      {E},      {Key(HasDoorKey3)},              "",    {} },
    { { 25,  9},            Bg::O,    Side::W,      Side::Dx,     {E},      {},                              "R",   {} },
    TowerRoom(26, 1),
    TowerRoom(26, 3),
    TowerRoom(27, 1),
    TowerRoom(27, 3),
    TowerRoom(28, 1),
    TowerRoom(28, 3),
    TowerRoom(29, 1),
    TowerRoom(29, 3),
    { { 30,  1},            Bg::P,    Side::W,      Side::W,      {Hc},     {TreasureChest},                 "",    {} },
    { { 30,  3},            Bg::O,    Side::W,      Side::W,      {Su, Hf}, {},                              "",    {} },
    { { 31,  3},            Bg::A,    Side::None,   Side::None,   {},       {},                              "",    {} },
};

}  // namespace

// The one way to reach the table from outside, since the array itself has internal linkage. The
// array has static storage, so the span and pointers to its rows stay good for the whole run and
// nobody has to free them. When a row is added, its lists must keep to their capacities of 3
// centre pieces, 6 props and 9 effects, or it won't compile. The compiler does not check the
// letters in exits, nor that a row showing Note has a text: that comes from NoteTextAt for the
// same floor and room, so a new Note row needs its own entry there.
std::span<const RoomRow> UpperFloorRows() {
    // The span takes its length from the array type, so a new row needs no count kept elsewhere.
    // The rows go out in written order, but overlaps are settled by the key's range flag and not
    // by that order. Floor 15 shows this: RoomsBelow(9) covers the lowest int up to 8, so room 7
    // is held both by its own row and by the range, and its own row wins. Room 9 is held by its
    // own row alone, and room 4 by the range alone. A position that no row holds, such as floor
    // 31, room 1, has no scene.
    return kUpperFloorRows;
}

}  // namespace quorvane
