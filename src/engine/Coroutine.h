#pragma once
// The C++20 coroutine library as std::coroutine_handle, std::suspend_always and std::suspend_never. Where the
// standard library still has them only under <experimental/coroutine> (the libc++ of the WebAssembly
// toolchain), they are brought into std from there; the compiler finds the traits there itself.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
