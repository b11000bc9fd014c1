#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "house/room_codes.h"

// RoomTable: what every position of the house shows and enables. The rows are
// plain constant data; LoadRoom and the moves put a row's scene after their own
// clear.

namespace quorvane {

// A short list of fixed capacity, so that rows stay constant data.
template <typename T, std::size_t Capacity>
class FixedList {
public:
    constexpr FixedList() = default;

    template <typename... Items>
        requires(sizeof...(Items) >= 1 && sizeof...(Items) <= Capacity &&
                 (std::convertible_to<Items, T> && ...))
    constexpr FixedList(Items... items) : items_{T(items)...}, size_(sizeof...(Items)) {}

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

// The rooms a row is for: one position, or a range of rooms on one floor.
struct RoomRange {
    int first;
    int last;
};

// Every room number below `below`.
constexpr RoomRange RoomsBelow(int below) {
    return {std::numeric_limits<int>::min(), below - 1};
}

// Every room number above `above` and below `below`.
constexpr RoomRange RoomsBetween(int above, int below) {
    return {above + 1, below - 1};
}

struct RoomKey {
    int floor;
    int firstRoom;
    int lastRoom;
    bool range;  // a range row loses to a single-position row of its floor

    constexpr RoomKey(int atFloor, int room) : floor(atFloor), firstRoom(room), lastRoom(room), range(false) {}
    constexpr RoomKey(int atFloor, RoomRange rooms)
        : floor(atFloor), firstRoom(rooms.first), lastRoom(rooms.last), range(true) {}

    constexpr bool Holds(int atFloor, int room) const {
        return atFloor == floor && room >= firstRoom && room <= lastRoom;
    }
};

enum class PropKind : std::uint8_t {
    Shown,          // `element` shown; showing Note also sets NoteText to NoteTextAt of the row
    KeyUnlessHeld,  // RoomKey shown only while the key flag `key` is 0
    Sign,           // PlaceSign's caption := `caption`, then PlaceSign shown
};

struct Prop {
    PropKind kind = PropKind::Shown;
    Element element = Element::TreasureChest;
    KeyFlag key = KeyFlag::HasLaundryKey;
    const char* caption = nullptr;

    constexpr Prop() = default;
    // A plain element name in a row's props is an element shown.
    constexpr Prop(Element shown) : element(shown) {}
};

namespace rows {

constexpr Prop Key(KeyFlag flag) {
    Prop prop;
    prop.kind = PropKind::KeyUnlessHeld;
    prop.element = Element::RoomKey;
    prop.key = flag;
    return prop;
}

constexpr Prop Sign(const char* caption) {
    Prop prop;
    prop.kind = PropKind::Sign;
    prop.element = Element::PlaceSign;
    prop.caption = caption;
    return prop;
}

}  // namespace rows

using CentreList = FixedList<Centre, 3>;
using PropList = FixedList<Prop, 6>;
using EffectList = FixedList<RoomEffect, 9>;

struct RoomRow {
    RoomKey key;
    Bg bg;
    Side left;
    Side right;
    CentreList centre;
    PropList props;
    const char* exits;  // the enabled movement buttons: F, R, L, B, U, D
    EffectList effects;
};

struct NoteEntry {
    int floor;
    int room;
    const char* text;
};

// The rows of floors -50 to 8 and of floors 9 to 31, each in the order they are written.
std::span<const RoomRow> LowerFloorRows();
std::span<const RoomRow> UpperFloorRows();

// The notes of the positions that show one.
std::span<const NoteEntry> NoteTexts();

// The row of a position: its single-position row, else the range row of its floor
// that holds the room, else nullptr (the position has no scene).
const RoomRow* FindRoomRow(int floor, int room);

// The note text of a position, or nullptr where no note lies.
const char* NoteTextAt(int floor, int room);

}  // namespace quorvane
