#include "frontend/house_map.h"

#include <optional>

#include "windows/program.h"

namespace quorvane {

namespace {
// MapMarkerTable: the marker's Top by floor, its Left by room (twips of the window).
constexpr int kMarkerTops[] = {
    //  1     2     3     4     5     6     7     8
    6465, 6270, 6060, 5880, 5685, 5475, 5280, 5085,
    //  9    10    11    12    13    14    15    16
    4905, 4695, 4515, 4305, 4110, 3915, 3720, 3525,
    // 17    18    19    20    21    22    23    24
    3345, 3150, 2940, 2745, 2550, 2335, 2175, 1965,
    // 25    26    27    28    29    30    31
    1770, 1575, 1380, 1200, 1005,  810,  630,
};
constexpr int kTopFloor = 31;

struct MarkerLeft {
    int room;
    int left;
    enum { AnyFloor, FloorOneOnly, AboveFloorOne } floors;
};
// Left to right as the rooms stand in the corridor.
constexpr MarkerLeft kMarkerLefts[] = {
    { 9, 2670, MarkerLeft::AnyFloor },
    { 8, 3225, MarkerLeft::AnyFloor },
    { 6, 3765, MarkerLeft::AnyFloor },
    { 3, 4305, MarkerLeft::AnyFloor },
    { 2, 4695, MarkerLeft::FloorOneOnly },
    { 1, 4845, MarkerLeft::AboveFloorOne },
    { 4, 5385, MarkerLeft::AnyFloor },
    { 5, 5925, MarkerLeft::AnyFloor },
    { 7, 6465, MarkerLeft::AnyFloor },
};
constexpr int kAtticLeft = 4550;   // floor 31, whatever the room

std::optional<int> MarkerTop(int floor) {
    if (floor < 1 || floor > kTopFloor) return std::nullopt;
    return kMarkerTops[floor - 1];
}

std::optional<int> MarkerLeftOf(int floor, int room) {
    for (const MarkerLeft& row : kMarkerLefts) {
        if (row.room != room) continue;
        if (row.floors == MarkerLeft::FloorOneOnly && floor != 1) return std::nullopt;
        if (row.floors == MarkerLeft::AboveFloorOne && floor == 1) return std::nullopt;
        return row.left;
    }
    return std::nullopt;
}
}  // namespace

HouseMapWindow::HouseMapWindow(Program& program)
    : state_(program.State()), form_(program.Rt(), "Form10", "HouseMapWindow") {
    form_.SetCaption("Quorvane Map");
    form_.SetClientSize(9585, 7095);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.AddButton("Command1", "HouseMapOkButton", {8265, 6135, 1095, 360}, "OK").onClick = [this] {
        CloseHouseMap();
    };
    form_.AddImage("Image2", "PositionMarker", {0, 0, 135, 105}, "PositionMarker").Hide();
    form_.AddImage("Image1", "HouseMapPicture", {0, -90, 9600, 7200}, "HouseMapPicture");

    form_.onLoad = [this] { form_.CentreOnScreen(); };
    form_.onActivate = [this] { PlaceMapMarker(); };
    form_.onClose = [this] { CloseHouseMap(); };
}

void HouseMapWindow::Open(bool fromGame) {
    openedFromGame_ = fromGame;
    form_.Show();
}

void HouseMapWindow::HideIfOpenedFromGame() {
    if (openedFromGame_) form_.Hide();
    openedFromGame_ = false;
}

void HouseMapWindow::PlaceMapMarker() {
    auto& marker = form_["PositionMarker"];
    const int floor = state_.Floor;
    const int room = state_.Room;
    marker.Hide();
    if (floor == 1 && room == 1) return;   // outside the front door
    const auto top = MarkerTop(floor);
    if (top) marker.SetTop(*top);
    if (floor == kTopFloor) {
        marker.SetLeft(kAtticLeft);
        marker.Show();
        return;
    }
    if (floor < 1 || room > 9) return;   // below ground and the back rooms are not in the front view
    // A floor or room the front view lacks (only a damaged saved game holds one) shows no marker.
    const auto left = MarkerLeftOf(floor, room);
    if (!top || !left) return;
    marker.SetLeft(*left);
    marker.Show();
}

void HouseMapWindow::CloseHouseMap() { form_.Hide(); }

}  // namespace quorvane
