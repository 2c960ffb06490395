# Copies a file into a folder, readable by all and runnable by none, whatever mode it had (a
# linker makes kestrav.wasm runnable, which a module that is only read need not be), and
# whatever the times of the two files (a module relinked within the second of its last copy
# is copied too):
#   cmake -DFILE=PATH -DFOLDER=PATH -P copy_readable.cmake
get_filename_component(name "${FILE}" NAME)
file(COPY_FILE "${FILE}" "${FOLDER}/${name}")
file(CHMOD "${FOLDER}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
