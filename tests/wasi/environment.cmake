# The module runs through the one node:wasi runner there is, the npm package's command, as the
# build lays the package out: kestrav.mjs beside a copy of kestrav.wasm.
set(end_to_end_program ${CMAKE_BINARY_DIR}/npm/kestrav.mjs)
