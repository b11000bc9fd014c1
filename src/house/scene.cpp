#include "house/scene.h"

namespace quorvane {

static_assert(static_cast<int>(Element::StairsDownPicture) + 1 == kSceneElements.size(),
              "one scene element per design row");

Scene::Scene(platform::Form& form, GameState& state) : form_(form), state_(state) {
    for (std::size_t i = 0; i < kSceneElements.size(); ++i) elements_[i] = &form[kSceneElements[i].role];
    constexpr const char* kButtons[] = {"ForwardArrow", "RightArrow", "LeftArrow", "BackArrow", "UpButton", "DownButton"};
    for (int i = 0; i < 6; ++i) buttons_[i] = &form[kButtons[i]];
    for (int i = 0; i < 11; ++i) timers_[i] = &form["Timer" + std::to_string(i + 1)];
}

void Scene::SceneClear() {
    using E = Element;
    state_.LeftDoorOpen = state_.RightDoorOpen = state_.MiddleDoorOpen = 0;
    Timer(GameTimer::BookcaseSlideTimer).Disable();
    Timer(GameTimer::BombCountdownTimer).Disable();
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
        E::LookUpView, E::PlayerPiano, E::IdCard, E::HangingLamp, E::LeftDoorSpot, E::RightDoorSpot,
        E::Scientist, E::Snake, E::FloodWater, E::RooftopBackground, E::AtticBackground, E::TreasureChest,
    };
    for (Element element : kHidden) (*this)[element].Hide();
    for (platform::Control* button : buttons_) button->Disable();
    (*this)[E::BookcaseOpening].Hide();
    (*this)[E::FloorIndicator].Hide();
    (*this)[E::PlaceSign].Hide();
    CopyPicture(E::FrontDoor, E::FrontDoorClosedPicture);
    CopyPicture(E::BackDoor, E::BackDoorClosedPicture);
    CopyPicture(E::LeftDoor, E::LeftDoorClosedPicture);
    CopyPicture(E::RightDoor, E::RightDoorClosedPicture);
    (*this)[E::SlidingBookcase].SetLeft(4810);
}

}  // namespace quorvane
