#include "objects/room_jump_map.h"

#include "objects/map_cell_table.h"
#include "windows/program.h"

namespace quorvane {

RoomJumpMap::RoomJumpMap(Program& program)
    : state_(program.State()), form_(program.Rt(), "Form15", "RoomJumpMap") {
    form_.SetCaption("The Quorvane");
    form_.SetClientSize(9600, 8265);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetPicture("RoomJumpMapPicture");
    form_.SetBackColor(platform::colors::Black);   // the strip below the picture

    // The button and the label lie in front of the cells, and a higher cell in front of a lower.
    form_.AddButton("Command1", "CloseMapButton", {7785, 6960, 1215, 495}, "Close Map").onClick = [this] {
        CloseRoomJumpMap();
    };
    auto& instructions = form_.AddLabel("Label1", "MapInstructions", {6240, 240, 2775, 975},
                                        "Click on any room in the house to instantly jump to that room!");
    instructions.SetAlignment(platform::Alignment::Centre);
    instructions.SetTransparent(true);
    instructions.SetFont({"MS Sans Serif", 12, true});
    const auto& cells = MapCellTable();
    for (int index = kMapCellCount - 1; index >= 0; --index) {
        auto& cell = form_.Add(platform::ControlKind::Image, "Image1", "MapCell", index);
        cell.SetPlace(cells[index].place);
        cell.onClick = [this, index] { JumpToMapCell(index); };
    }

    form_.onLoad = [this] { form_.CentreOnScreen(); };
    form_.onClose = [this] { CloseRoomJumpMap(); };
}

void RoomJumpMap::JumpToMapCell(int index) {
    state_.LastMapCell = static_cast<Int>(index);
    if (const auto& position = MapCellTable()[index].position) {
        form_.Hide();
        state_.Floor = static_cast<Int>(position->floor);
        state_.Room = static_cast<Int>(position->room);
        state_.MapJumpMade = 1;
    }
    state_.MapRedrawPending = 1;
}

void RoomJumpMap::CloseRoomJumpMap() { form_.Hide(); }

}  // namespace quorvane
