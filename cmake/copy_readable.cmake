# Copies a file into a folder, readable by all and runnable by none, whatever mode it had (a
# linker makes kestrav.wasm runnable, which a module that is only read need not be):
#   cmake -DFILE=PATH -DFOLDER=PATH -P copy_readable.cmake
file(COPY "${FILE}" DESTINATION "${FOLDER}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
