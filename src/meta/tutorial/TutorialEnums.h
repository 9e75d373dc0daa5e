#pragma once
// The tutorial's enumerations: where a dialog line sits, who speaks it and the shape of the highlight frame.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumTraits.h"

namespace Zuzuvidi::Tutorial {

enum class DialogPositions : std::int32_t { Center, BottomLeft, BottomRight, TopLeft, TopRight };

// The speaker of a dialog line.
enum class DialogGlimble : std::int32_t { Tessaly, Pottle, Tinkwell, Quillon, Grimsel, Eldwick };

// None hides the frame; the other shapes index the frame's sprites and widths from Circle on.
enum class TutorPointerShape : std::int32_t { None, Circle, Button, NarrowButton, Long, Tall };

}  // namespace Zuzuvidi::Tutorial

namespace Zuzuvidi {

template <>
struct EnumTraits<Tutorial::DialogPositions> {
    static constexpr std::string_view TypeName = "DialogPositions";
    static constexpr std::array<std::string_view, 5> Names = {"Center", "BottomLeft", "BottomRight",
                                                              "TopLeft", "TopRight"};
};

template <>
struct EnumTraits<Tutorial::DialogGlimble> {
    static constexpr std::string_view TypeName = "DialogGlimble";
    static constexpr std::array<std::string_view, 6> Names = {"Tessaly", "Pottle",  "Tinkwell",
                                                              "Quillon", "Grimsel", "Eldwick"};
};

template <>
struct EnumTraits<Tutorial::TutorPointerShape> {
    static constexpr std::string_view TypeName = "TutorPointerShape";
    static constexpr std::array<std::string_view, 6> Names = {"None",         "Circle", "Button",
                                                              "NarrowButton", "Long",   "Tall"};
};

}  // namespace Zuzuvidi
