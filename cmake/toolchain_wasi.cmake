# Cross-builds kestrav.wasm, a WASI preview1 command, with Debian's clang, lld and wasi-libc, and
# runs what the build runs (the tests) under Node's node:wasi. The page in platform/wasi/web runs
# the same module in a browser.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(KESTRAV_PLATFORM wasi)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
# clang's driver, given an optimisation level when it links for WebAssembly, runs whichever
# wasm-opt the PATH holds over the module; the last level, -O0, keeps it from doing so, and the
# platform's build runs the wasm-opt it found itself (platform/wasi).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all -O0")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)

# The tests run the module through the npm package's command, which the build lays out beside a
# copy of it (tests/wasi/environment.cmake), under Node.js.
find_program(KESTRAV_NODE NAMES node nodejs)
if(KESTRAV_NODE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRAV_NODE})
endif()
set(KESTRAV_EMULATOR_NEED node)
