#pragma once
// std::bit_cast. Where the standard library has none yet (the libc++ of the WebAssembly toolchain), it is
// the compiler's built-in, which the standard one is made of.

#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <typename To, typename From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
