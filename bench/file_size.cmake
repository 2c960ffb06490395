# Prints the size of a built file against its target in bytes:
#   cmake -DFILE=PATH -DTARGET=BYTES -P file_size.cmake
file(SIZE "${FILE}" size)
get_filename_component(name "${FILE}" NAME)
message(STATUS "${name}: ${size} bytes (target: at most ${TARGET})")
