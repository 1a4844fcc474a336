# The programs look for their files in `assets` beside them. In the build tree that folder holds links to the
# checked-in assets, and whatever the build generates.
set(ZENTIQ_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ZENTIQ_ASSETS})
file(GLOB checked_in RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS assets/*)
foreach(entry IN LISTS checked_in)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${ZENTIQ_ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(zentiq_assets ALL)
