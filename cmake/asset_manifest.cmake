# Lists every packaged file, so that the programs can tell a damaged installation at once.
# Usage: cmake -DFOLDER=... -P asset_manifest.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false FOLLOW_SYMLINKS RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM files manifest.txt)
list(SORT files)
list(JOIN files "\n" listing)
set(manifest ${FOLDER}/manifest.txt)
if(EXISTS ${manifest})
    file(READ ${manifest} before)
endif()
if(NOT "${before}" STREQUAL "${listing}\n")
    file(WRITE ${manifest} "${listing}\n")
endif()
