// The elevator lobbies and the floors their cab's buttons name, grouped by elevator.
#include "objects/elevator_buttons.h"

namespace quorvane {

namespace {
using P = FloorRoom;

// clang-format off
constexpr ElevatorButtonRow kElevatorButtonTable[] = {
    //  elevator               positions (floor, room)                             buttons 1 to 4, top to bottom
    { "room 4",                { P{1, 4}, P{2, 4}, P{5, 4}                    }, { "5",    "2",    "1",    "-" } },
    { "room 9, lower",         { P{1, 9}, P{3, 9}                             }, { "3",    "1",    "-22",  "-" } },
    { "room 7, lower",         { P{2, 7}, P{3, 7}, P{4, 7}                    }, { "4",    "3",    "2",    "-" } },
    { "room 1",                { P{4, 1}, P{6, 1}, P{7, 1}                    }, { "7",    "6",    "4",    "-" } },
    { "B1 room 54",            { P{-1, 54}                                    }, { "6",    "-",    "-",    "-" } },
    { "arrival of B1 room 54", { P{6, 5}                                      }, { "-",    "6",    "-",    "-" } },
    { "the well",              { P{7, 7}, P{-50, 7}                           }, { "-",    "7",    "-50",  "-" } },
    { "the Wellman's passage", { P{-50, 4}                                    }, { "-",    "8",    "-50",  "-" } },
    { "right tower",           { P{8, 7}, P{24, 7}, P{25, 7}                  }, { "25",   "24",   "8",    "-" } },
    { "room 3",                { P{8, 3}, P{14, 3}                            }, { "-",    "14",   "8",    "-" } },
    { "room 8",                { P{10, 8}, P{11, 8}                           }, { "-",    "11",   "10",   "-" } },
    { "10/1 to B1 room 60",    { P{10, 1}, P{-1, 60}                          }, { "-",    "10",   "-1",   "-" } },
    { "deep shaft",            { P{-1, 61}                                    }, { "-",    "-1",   "-3",   "-" } },
    { "deep shaft",            { P{-3, 61}                                    }, { "-",    "-3",   "-4",   "-" } },
    { "deep shaft",            { P{-4, 61}                                    }, { "-",    "-4",   "-5",   "-" } },
    { "deep shaft",            { P{-5, 61}                                    }, { "-",    "-5",   "-10",  "-" } },
    { "deep shaft",            { P{-10, 61}                                   }, { "-",    "-10",  "-12",  "-" } },
    { "deep shaft",            { P{-12, 61}                                   }, { "-",    "-12",  "-15",  "-" } },
    { "deep shaft",            { P{-15, 61}                                   }, { "-",    "-15",  "-20",  "-" } },
    { "deep shaft",            { P{-20, 61}                                   }, { "-20",  "-20",  "-20",  "-20" } },
    { "room 9, upper",         { P{9, 9}, P{15, 9}, P{24, 9}, P{25, 9}        }, { "25",   "24",   "15",   "9" } },
    { "room 9, upper",         { P{16, 9}                                     }, { "23",   "-",    "16",   "-" } },
    { "room 9, upper",         { P{22, 9}                                     }, { "23",   "22",   "17",   "-" } },
    { "room 9, upper",         { P{23, 9}                                     }, { "23",   "22",   "16",   "-" } },
    { "room 8, upper",         { P{18, 8}                                     }, { "30",   "29",   "28",   "18" } },
    { "room 7, upper",         { P{19, 7}                                     }, { "-",    "22",   "19",   "-" } },
    { "room 7, upper",         { P{20, 7}                                     }, { "23",   "-",    "20",   "-" } },
    { "room 7, upper",         { P{22, 7}                                     }, { "23",   "22",   "19",   "-" } },
    { "room 7, upper",         { P{23, 7}                                     }, { "23",   "22",   "20",   "-" } },
};
// clang-format on
}  // namespace

std::span<const ElevatorButtonRow> ElevatorButtonTable() { return kElevatorButtonTable; }

const ElevatorButtonRow* FindElevatorButtons(int floor, int room) {
    for (const ElevatorButtonRow& row : kElevatorButtonTable) {
        for (const FloorRoom& at : row.positions) {
            if (at == FloorRoom{floor, room}) return &row;
        }
    }
    return nullptr;
}

}  // namespace quorvane
