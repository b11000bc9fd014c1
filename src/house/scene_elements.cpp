#include "house/scene_elements.h"

#include <string>

namespace quorvane {

namespace {
using K = ElementKind;
// Shared by the backgrounds and black covers that fill the view, so a change to kView moves them
// together. LookUpView and DarkRoomBackdrop use the off-window place below instead.
constexpr platform::Rect kFull = kView;
// The two layers that the window's load moves into the view lie off the window until then.
constexpr platform::Rect kOffWindow{12240, 0, 6255, 3975};
}  // namespace

// clang-format off
const std::array<ElementDesign, 77> kSceneElements = {{
    //  control     role                     kind            left   top    width  height   own size
    { "Image72", "TreasureChest",         K::Image,       { 6075, 3960, 1500, 1500 } },
    { "Image71", "AtticBackground",       K::Background,  kFull },
    { "Image70", "RooftopBackground",     K::Background,  kFull },
    { "Image69", "FloodWater",            K::Image,       { 2640, 4620, 6255,  915 }, true },
    { "Image68", "Snake",                 K::Image,       { 5565, 2460, 2025, 2985 }, true },
    { "Image67", "Scientist",             K::Image,       { 4200, 2865,  765, 2445 } },
    { "Image66", "RightDoorSpot",         K::ClickArea,   { 7560, 2280, 1215, 3015 } },
    { "Image65", "LeftDoorSpot",          K::ClickArea,   { 2760, 2280, 1215, 3015 } },
    { "Label12", "DarkRoomBackdrop",      K::BlackLabel,  kOffWindow },
    { "Image64", "HangingLamp",           K::Image,       { 5280, 1920, 1110,  765 } },
    { "Image63", "IdCard",                K::Image,       { 5040, 5040,  375,  150 }, true },
    { "Image62", "PlayerPiano",           K::Image,       { 4800, 3345, 2040, 1455 }, true },
    { "Image61", "LookUpView",            K::Background,  kOffWindow },
    { "Image60", "Couch",                 K::Image,       { 4185, 3525, 3150, 1740 } },
    { "Image59", "Vanity",                K::Image,       { 4680, 2310, 2295, 2490 } },
    { "Image58", "Armoire",               K::Image,       { 5025, 2895, 1605, 2085 } },
    { "Image57", "LouvredCloset",         K::Image,       { 4920, 2370, 1815, 2340 } },
    { "Image56", "EntertainmentCentre",   K::Image,       { 4800, 2415, 2085, 2580 } },
    { "Image55", "Rug",                   K::Image,       { 5715, 4830,  585,  315 } },
    { "Image54", "BulletinBoard",         K::Image,       { 4785, 2565, 2040, 1515 } },
    { "Image53", "AbstractPainting",      K::Image,       { 5220, 2640, 1260,  825 } },
    { "Image52", "BeachPainting",         K::Image,       { 5280, 2640, 1140,  840 } },
    { "Image51", "Television",            K::Image,       { 4860, 2730, 1875, 2400 } },
    { "Image50", "FilingCabinet",         K::Image,       { 4560, 2880,  810, 2010 } },
    { "Image49", "Bed",                   K::Image,       { 5115, 4065, 2715, 1425 } },
    { "Image48", "Wellman",               K::Image,       { 4710, 3165, 2250, 1845 } },
    { "Label11", "PlaceSign",             K::BoxedLabel,  { 4890, 2445, 1845,  315 } },
    { "Image47", "LaundryChute",          K::Image,       { 5310, 3435, 1110,  540 } },
    { "Image41", "Fan",                   K::Image,       { 4590, 3930,  570,  750 } },
    { "Image34", "DiningTable",           K::Image,       { 4635, 3750, 2325, 1635 } },
    { "Image43", "Lamp",                  K::Image,       { 5895, 2925,  660,  885 } },
    { "Image37", "CoffeeMaker",           K::Image,       { 5145, 3225,  435,  585 } },
    { "Image46", "KitchenCounter",        K::Image,       { 4845, 3720, 1935, 1065 } },
    { "Image45", "FloorSpot",             K::ClickArea,   { 4350, 4770, 2700,  660 } },
    { "Image44", "DartBoard",             K::Image,       { 5310, 2685, 1020,  990 } },
    { "Image42", "PaintCan",              K::Image,       { 7035, 4620,  450,  600 } },
    { "Image40", "TrashCan",              K::Image,       { 6345, 4170,  675, 1200 } },
    { "Image36", "WallClock",             K::Image,       { 6450, 2340,  585,  525 } },
    { "Image35", "CoffeeCup",             K::Image,       { 5820, 3885,  330,  330 } },
    { "Image33", "Doorbell",              K::Image,       { 6420, 3165,  180,  285 } },
    { "Image32", "RoomKey",               K::Image,       { 6585, 4755,  270,  315 } },
    { "Image31", "WallWindow",            K::Image,       { 5310, 2550, 1005, 1530 } },
    { "Label8",  "FloorIndicator",        K::BoxedLabel,  { 5565, 2490,  390,  390 } },
    { "Image30", "Hole",                  K::Image,       { 4710, 4785, 2100,  555 } },
    { "Image28", "Bomb",                  K::Image,       { 4605, 2610, 1590, 2295 } },
    { "Image27", "Note",                  K::Image,       { 4995, 4185,  180,   90 } },
    { "Image26", "Chair",                 K::Image,       { 4650, 3720,  705, 1185 } },
    { "Image24", "LeftWall",              K::Image,       { 2640, 1560, 1830, 3975 } },
    { "Image23", "RightWall",             K::Image,       { 7215, 1575, 1680, 3960 } },
    { "Image20", "Chandelier",            K::Image,       { 4725, 1575, 2220, 1455 }, true },
    { "Image19", "Stairway",              K::Image,       { 5325, 3000,  900, 1335 } },
    { "Image18", "ElevatorDoors",         K::Image,       { 5325, 3000,  900, 1335 } },
    { "Image17", "BookcaseWallPanel",     K::Image,       { 6750, 3075, 1035, 1590 } },
    { "Image9",  "RightDoor",             K::Image,       { 7755, 2820,  990, 2715 } },
    { "Image8",  "LeftDoor",              K::Image,       { 2700, 2700, 1125, 2820 } },
    { "Image15", "SlidingBookcase",       K::Image,       { 4890, 3075, 1860, 1590 } },
    { "Label2",  "BookcaseOpening",       K::BlackLabel,  { 4875, 3060, 1875, 1635 } },
    { "Image7",  "BackDoor",              K::Image,       { 5355, 3240,  840, 1110 } },
    { "Image16", "RecessBackground",      K::Background,  kFull },
    { "Shape1",  "ViewFrame",             K::Frame,       { 2625, 1545, 6285, 4005 } },
    { "Image5",  "BackOpeningBackground", K::Background,  kFull },
    { "Image2",  "FrontDoor",             K::Image,       { 5235, 2550, 1095, 1815 } },
    { "Image1",  "HouseFrontBackground",  K::Background,  kFull },
    { "Label7",  "BlackoutCover",         K::BlackLabel,  kFull },
    { "Image25", "PlainRoomBackground",   K::Background,  kFull },
    { "Image29", "ExplosionBackground",   K::Background,  kFull },
    { "Label9",  "DeathCurtain",          K::BlackLabel,  kFull },
    // Picture stores: hidden in the window's left margin, never shown.
    { "Image4",  "FrontDoorClosedPicture", K::Store,      {  120, 1440,  165,  285 } },
    { "Image3",  "FrontDoorOpenPicture",   K::Store,      {  120, 1065,  165,  285 } },
    { "Image6",  "BackDoorClosedPicture",  K::Store,      {  450, 1080,  270,  330 } },
    { "Image14", "BackDoorOpenPicture",    K::Store,      {  600, 2400,  255,  375 } },
    { "Image10", "LeftDoorClosedPicture",  K::Store,      {  480, 1440,  255,  375 } },
    { "Image12", "LeftDoorOpenPicture",    K::Store,      {  120, 1800,  255,  375 } },
    { "Image11", "RightDoorClosedPicture", K::Store,      {  465, 1890,  255,  375 } },
    { "Image13", "RightDoorOpenPicture",   K::Store,      {  120, 2280,  255,  375 } },
    { "Image21", "StairsUpPicture",        K::Store,      {  120, 2805,  180,  210 } },
    { "Image22", "StairsDownPicture",      K::Store,      {  405, 2805,  255,  255 } },
}};
// clang-format on

namespace {
// The pictured doors and the stairway carry a store's picture; at design they show the closed ones.
std::string DesignPicture(std::string_view role) {
    // The tests match the whole role, so the store \"FrontDoorClosedPicture\" is not caught here
    // and falls through to its own name.
    if (role == "FrontDoor") return "FrontDoorClosedPicture";
    if (role == "BackDoor") return "BackDoorClosedPicture";
    if (role == "LeftDoor") return "LeftDoorClosedPicture";
    if (role == "RightDoor") return "RightDoorClosedPicture";
    // Stairs start with the upward picture; a room with stairs leading down has to copy in
    // StairsDownPicture.
    if (role == "Stairway") return "StairsUpPicture";
    // For the other roles the role doubles as the picture name, so renaming one in the table also
    // changes which picture is asked for.
    return std::string(role);
}

// Just these four start visible, which gives the front of the house in its frame. The stores, the
// black covers and the remaining elements start hidden, and a new row does too unless its role is
// added here.
bool ShownAtDesign(std::string_view role) {
    return role == "ViewFrame" || role == "BackOpeningBackground" || role == "FrontDoor" ||
           role == "HouseFrontBackground";
}
}  // namespace

void AddSceneElements(platform::Form& form) {
    using platform::Font;
    for (const ElementDesign& design : kSceneElements) {
        platform::Control* control = nullptr;
        switch (design.kind) {
            case K::Image:
            case K::Background:
            case K::Store:
                control = &form.AddImage(design.control, design.role, design.place, DesignPicture(design.role),
                                         !design.ownSize);
                break;
            case K::ClickArea:
                control = &form.AddImage(design.control, design.role, design.place);
                break;
            case K::BlackLabel:
                control = &form.AddLabel(design.control, design.role, design.place);
                control->SetBackColor(platform::colors::Black);
                // The passage behind the sliding bookcase is drawn in the recess: the opening
                // lets it show rather than covering it black.
                control->SetTransparent(std::string_view(design.role) == "BookcaseOpening");
                break;
            case K::BoxedLabel: {
                const bool sign = std::string_view(design.role) == "PlaceSign";
                control = &form.AddLabel(design.control, design.role, design.place, sign ? "The Well" : "");
                control->SetBorder(true);
                control->SetBackColor(platform::colors::Window);
                control->SetForeColor(platform::colors::WindowText);
                control->SetAlignment(platform::Alignment::Centre);
                control->SetFont(Font{"MS Sans Serif", sign ? 12.0 : 13.5, true});
                break;
            }
            case K::Frame:
                control = &form.AddShape(design.control, design.role, design.place);
                control->SetBorderColor(platform::colors::White);
                break;
        }
        control->SetVisible(ShownAtDesign(design.role));
    }
}

}  // namespace quorvane
