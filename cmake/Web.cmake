# The browser build: wasm from Debian's emscripten, without threads, with C++ exceptions (the
# game relies on them; the default aborts at the first throw). Included by the top level when
# the toolchain is emscripten.
add_compile_options(-fexceptions)
# -O2, not -Os, for the whole program: at -Os the level analysis ran 6-9 times slower than
# native, at -O2 about 1.5 times, for 14 % more wasm (230 KB as brotli, 300 KB as gzip).
set(CMAKE_C_FLAGS_MINSIZEREL "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-O2 -DNDEBUG")
# Its libc++ keeps coroutines in std::experimental (see CoroutineSupport.h), which clang 14
# accepts with a notice on every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Debian's nlohmann config puts /usr/include on the include path ahead of the wasm sysroot;
# the headers alone, copied into the build, are all the game needs.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/web-include)

# Tests run under node with the host's file system, so they read the assets where they are.
set(CORVELA_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1)
