#pragma once
// A fixed array indexed by an enumeration's values: one element per declared value, in declaration order.
// Authored instances carry their own array (normally one element per value). Every access is bounds-checked:
// an index outside the array throws std::out_of_range, the same fault as an out-of-bounds array access,
// instead of reading past the end.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/EnumTraits.h"

namespace Brisko::EnumedArray {

template <typename T, Zuzuvidi::GameEnum TEnum>
class EnumedArray {
public:
    using value_type = T;
    using const_reference = typename std::vector<T>::const_reference;
    using reference = typename std::vector<T>::reference;

    EnumedArray() = default;
    // Takes an authored array as it stands, whatever its length.
    explicit EnumedArray(std::vector<T> array) : _array(std::move(array)) {}

    // One default element per declared value of TEnum.
    static EnumedArray Create() {
        return EnumedArray(std::vector<T>(static_cast<std::size_t>(Zuzuvidi::EnumCount<TEnum>)));
    }

    int Length() const { return static_cast<int>(_array.size()); }

    const_reference GetValue(int index) const { return _array.at(CheckedIndex(index)); }
    reference GetValue(int index) { return _array.at(CheckedIndex(index)); }
    void SetValue(int index, T value) { _array.at(CheckedIndex(index)) = std::move(value); }

    const_reference GetValue(TEnum enumValue) const { return GetValue(Zuzuvidi::ToIndex(enumValue)); }
    reference GetValue(TEnum enumValue) { return GetValue(Zuzuvidi::ToIndex(enumValue)); }
    void SetValue(TEnum enumValue, T value) { SetValue(Zuzuvidi::ToIndex(enumValue), std::move(value)); }

    const std::vector<T>& Values() const { return _array; }
    auto begin() const { return _array.begin(); }
    auto end() const { return _array.end(); }

    friend bool operator==(const EnumedArray&, const EnumedArray&) = default;

private:
    std::size_t CheckedIndex(int index) const {
        if (index < 0 || index >= Length()) {
            throw std::out_of_range("EnumedArray<" + std::string(Zuzuvidi::EnumTypeName<TEnum>()) +
                                    ">: index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(Length() - 1));
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _array;
};

}  // namespace Brisko::EnumedArray

namespace Zuzuvidi {
// Game code names the type without repeating its library namespace.
template <typename T, GameEnum TEnum>
using EnumedArray = Brisko::EnumedArray::EnumedArray<T, TEnum>;
}  // namespace Zuzuvidi
