# A platform's release file as CPack packs it, from the install rules of the release component:
# the archive generator given (ZIP, TGZ), the file's name less its ending, and whether its files
# lie in one folder named like it. Every folder is rwxr-xr-x (as the top CMakeLists.txt sets
# it), every file keeps the mode its rule gives it, the targets its rules install are stripped, and CPack takes each time stamp from
# SOURCE_DATE_EPOCH.
#   kestrav_release_archive(GENERATOR NAME ONE_FOLDER)
macro(kestrav_release_archive generator name one_folder)
    set(CPACK_GENERATOR ${generator})
    set(CPACK_PACKAGE_FILE_NAME ${name})
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ${one_folder})
    set(CPACK_STRIP_FILES ON)
    set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};release;/")
    include(CPack)
endmacro()
