#pragma once

// The coroutine library under its standard names. The browser build's libc++ still keeps it
// in std::experimental, which its compiler accepts for C++20 coroutines as well.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
