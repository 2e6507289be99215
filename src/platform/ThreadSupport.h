#pragma once

namespace corvela::platform {

// Whether this build can start threads: the browser's build has none (std::thread throws), so
// background work runs in slices of the frames there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace corvela::platform
