/*
 * Looks up the window's controls once by name, then offers resets that empty the view before a new
 * scene is put on it. The full scene reset and the lobby reset share one routine, while moves and
 * the chute have their own sets of elements to hide. Each of them also disables the six movement
 * buttons, restores the closed door pictures and puts the bookcase back, so what follows need only
 * switch on what its room has. Only the full reset clears the door flags in the game state.
 */
#include "house/scene.h"

#include <algorithm>
#include <string>

namespace quorvane {

// An Element value is used directly as an index into the table. This checks the count alone, so
// two swapped rows would still pass.
static_assert(static_cast<int>(Element::StairsDownPicture) + 1 == kSceneElements.size(),
              "one scene element per design row");

namespace {
// The moves hide every image from Image15 to Image69 besides the doors and front backgrounds.
bool InMoveRange(const char* control) {
    const std::string name = control;
    // Searching backwards from position 0 can match only at the start, so \"Label12\" is rejected
    // before its digits are parsed.
    if (name.rfind("Image", 0) != 0) return false;
    // std::stoi throws when no digits follow, so a control named Image must carry a number:
    // \"Image8\" gives 8 and falls outside the range.
    const int number = std::stoi(name.substr(5));
    return number >= 15 && number <= 69;
}

// Doors are opened by changing their picture, so hiding alone would let a door come back open.
void CloseDoorPictures(Scene& scene) {
    scene.CopyPicture(Element::FrontDoor, Element::FrontDoorClosedPicture);
    scene.CopyPicture(Element::BackDoor, Element::BackDoorClosedPicture);
    scene.CopyPicture(Element::LeftDoor, Element::LeftDoorClosedPicture);
    scene.CopyPicture(Element::RightDoor, Element::RightDoorClosedPicture);
}
}  // namespace

Scene::Scene(platform::Form& form, GameState& state) : form_(form), state_(state) {
    // The pointers refer to the form's own controls, so the form must outlive the scene.
    for (std::size_t i = 0; i < kSceneElements.size(); ++i) elements_[i] = &form[kSceneElements[i].role];
    // Same order as MoveButton, whose values index this array.
    constexpr const char* kButtons[] = {"ForwardArrow", "RightArrow", "LeftArrow", "BackArrow", "UpButton", "DownButton"};
    for (int i = 0; i < 6; ++i) buttons_[i] = &form[kButtons[i]];
    // Names count from 1 and GameTimer from 0, so value 0 is \"Timer1\".
    for (int i = 0; i < 11; ++i) timers_[i] = &form["Timer" + std::to_string(i + 1)];
    lookUp_ = &form["LookUpButton"];
}

void Scene::SceneClear() {
    state_.LeftDoorOpen = state_.RightDoorOpen = state_.MiddleDoorOpen = 0;
    Timer(GameTimer::BookcaseSlideTimer).Disable();
    Timer(GameTimer::BombCountdownTimer).Disable();
    ClearScene(true);
}

void Scene::LobbyClear() { ClearScene(false); }

void Scene::ClearScene(bool withStandingElements) {
    using E = Element;
    (*this)[E::SlidingBookcase].Enable();
    (*this)[E::Note].Move(4915, 4195);
    constexpr Element kHidden[] = {
        E::HouseFrontBackground, E::FrontDoor, E::BackOpeningBackground, E::BackDoor, E::LeftDoor, E::RightDoor,
        E::SlidingBookcase, E::RecessBackground, E::BookcaseWallPanel, E::ElevatorDoors, E::Stairway,
        E::Chandelier, E::StairsUpPicture, E::StairsDownPicture, E::RightWall, E::LeftWall,
        E::PlainRoomBackground, E::Chair, E::Note, E::Bomb, E::ExplosionBackground, E::Hole, E::WallWindow,
        E::RoomKey, E::Doorbell, E::DiningTable, E::CoffeeCup, E::WallClock, E::CoffeeMaker, E::TrashCan,
        E::Fan, E::PaintCan, E::Lamp, E::DartBoard, E::FloorSpot, E::KitchenCounter, E::LaundryChute,
        E::Wellman, E::Bed, E::FilingCabinet, E::Television, E::BeachPainting, E::AbstractPainting,
        E::BulletinBoard, E::Rug, E::EntertainmentCentre, E::LouvredCloset, E::Armoire, E::Vanity, E::Couch,
    };
    // The elements that the lobby redraw leaves standing.
    constexpr Element kStanding[] = {
        E::LookUpView, E::PlayerPiano, E::IdCard, E::HangingLamp, E::LeftDoorSpot, E::RightDoorSpot,
        E::Scientist, E::Snake, E::FloodWater, E::RooftopBackground, E::AtticBackground, E::TreasureChest,
    };
    for (Element element : kHidden) (*this)[element].Hide();
    // False for a lobby redraw, which must not wipe these elements.
    if (withStandingElements) {
        for (Element element : kStanding) (*this)[element].Hide();
    }
    for (platform::Control* button : buttons_) button->Disable();
    (*this)[E::BookcaseOpening].Hide();
    (*this)[E::FloorIndicator].Hide();
    (*this)[E::PlaceSign].Hide();
    CloseDoorPictures(*this);
    (*this)[E::SlidingBookcase].SetLeft(4810);
}


void Scene::MoveClear(MoveClearForm form) {
    using E = Element;
    const bool stairway = form == MoveClearForm::Stairway;
    (*this)[E::SlidingBookcase].Enable();
    (*this)[E::Note].Move(4915, 4195);
    // A label, so the sweep over Image names below can't reach it.
    if (!stairway) (*this)[E::DarkRoomBackdrop].Hide();
    // These are Image1 to Image9, below the range of the sweep.
    for (E element : {E::HouseFrontBackground, E::FrontDoor, E::BackOpeningBackground, E::BackDoor, E::LeftDoor,
                      E::RightDoor}) {
        (*this)[element].Hide();
    }
    // These are Image61 to Image69, so for a stairway the sweep ends in effect at Image60.
    constexpr E kStairwayLeaves[] = {E::LookUpView, E::PlayerPiano, E::IdCard, E::HangingLamp, E::LeftDoorSpot,
                                     E::RightDoorSpot, E::Scientist, E::Snake, E::FloodWater};
    for (std::size_t i = 0; i < kSceneElements.size(); ++i) {
        if (!InMoveRange(kSceneElements[i].control)) continue;
        const auto element = static_cast<E>(i);
        if (stairway && std::find(std::begin(kStairwayLeaves), std::end(kStairwayLeaves), element) !=
                            std::end(kStairwayLeaves)) {
            continue;
        }
        (*this)[element].Hide();
    }
    // Image70 and Image71 lie just above the sweep's range and need hiding by name.
    if (form == MoveClearForm::Down) {
        (*this)[E::RooftopBackground].Hide();
        (*this)[E::AtticBackground].Hide();
    }
    for (platform::Control* button : buttons_) button->Disable();
    if (form == MoveClearForm::Forward) lookUp_->Disable();
    (*this)[E::PlaceSign].Hide();
    (*this)[E::BookcaseOpening].Hide();
    (*this)[E::FloorIndicator].Hide();
    CloseDoorPictures(*this);
    (*this)[E::SlidingBookcase].SetLeft(4810);
}

void Scene::ChuteClear() {
    using E = Element;
    (*this)[E::SlidingBookcase].Enable();
    // Furniture and the sign are not listed, so they stay as they were.
    constexpr E kHidden[] = {
        E::HouseFrontBackground, E::FrontDoor, E::BackOpeningBackground, E::BackDoor, E::LeftDoor, E::RightDoor,
        E::SlidingBookcase, E::RecessBackground, E::BookcaseWallPanel, E::ElevatorDoors, E::Stairway,
        E::Chandelier, E::StairsUpPicture, E::StairsDownPicture, E::RightWall, E::LeftWall,
        E::PlainRoomBackground, E::Chair, E::Note, E::Bomb, E::ExplosionBackground, E::Hole, E::WallWindow,
        E::RoomKey, E::BookcaseOpening, E::FloorIndicator,
    };
    for (E element : kHidden) (*this)[element].Hide();
    for (platform::Control* button : buttons_) button->Disable();
    CloseDoorPictures(*this);
    (*this)[E::SlidingBookcase].SetLeft(4810);
}

}  // namespace quorvane
