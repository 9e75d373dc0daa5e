#pragma once
// Uniform access to the game's enumerations: how many values each has, the name of a value as text (the
// identifier itself, used in preference keys and analytics texts), parsing a name back, and iteration.
//
// Every game enumeration is 32-bit, numbered from 0 in declaration order with no gaps, so a value is also an
// index. Each one specialises EnumTraits with its type name and the table of its value names in declaration
// order.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zuzuvidi {

// Specialised next to every game enumeration:
//   static constexpr std::string_view TypeName = "ClientType";
//   static constexpr std::array<std::string_view, N> Names = {...};  // declaration order
template <typename E>
struct EnumTraits;

template <typename E>
concept GameEnum = std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, std::int32_t> && requires {
    { EnumTraits<E>::TypeName } -> std::convertible_to<std::string_view>;
    EnumTraits<E>::Names.size();
};

// Number of declared values.
template <GameEnum E>
inline constexpr int EnumCount = static_cast<int>(EnumTraits<E>::Names.size());

template <GameEnum E>
constexpr int ToIndex(E value) {
    return static_cast<int>(value);
}

template <GameEnum E>
constexpr bool IsDeclared(E value) {
    return ToIndex(value) >= 0 && ToIndex(value) < EnumCount<E>;
}

// The identifier of a declared value ("MainDishUp1Dec2"); an empty view for a value outside the declared
// range.
template <GameEnum E>
constexpr std::string_view EnumName(E value) {
    return IsDeclared(value) ? EnumTraits<E>::Names[static_cast<std::size_t>(ToIndex(value))]
                             : std::string_view{};
}

// The text form used in keys: the identifier, or the decimal number for a value outside the declared range
// (the way the platform prints an undeclared enumeration value).
template <GameEnum E>
std::string EnumToString(E value) {
    return IsDeclared(value) ? std::string(EnumName(value)) : std::to_string(ToIndex(value));
}

template <GameEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTraits<E>::TypeName;
}

// The value with exactly this identifier (case-sensitive), or nothing.
template <GameEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < EnumCount<E>; ++i) {
        if (EnumTraits<E>::Names[static_cast<std::size_t>(i)] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The declared value with this number, or nothing.
template <GameEnum E>
constexpr std::optional<E> EnumFromIndex(int index) {
    if (index < 0 || index >= EnumCount<E>) {
        return std::nullopt;
    }
    return static_cast<E>(index);
}

// Every declared value in declaration order: for (auto dish : AllValues<DishEnum>()) ...
template <GameEnum E>
constexpr std::array<E, EnumTraits<E>::Names.size()> AllValues() {
    std::array<E, EnumTraits<E>::Names.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<E>(i);
    }
    return values;
}

}  // namespace Zuzuvidi
