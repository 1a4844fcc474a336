# The programs look for their files in `assets` beside them. In the build tree that folder holds links to the
# checked-in assets, and whatever the build generates.
set(ZENTIQ_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ZENTIQ_ASSETS})
file(GLOB checked_in RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS assets/*)
foreach(entry IN LISTS checked_in)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${ZENTIQ_ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(zentiq_assets ALL)

zentiq_sources(sound_sources tools/sounds)
add_executable(zentiq-sounds ${sound_sources})
target_include_directories(zentiq-sounds PRIVATE tools)
# Unoptimised, it would hold up every debug build.
target_compile_options(zentiq-sounds PRIVATE -O2)
# The music is written last, so it stands for the whole folder.
add_custom_command(OUTPUT ${ZENTIQ_ASSETS}/sounds/music.wav COMMAND zentiq-sounds ${ZENTIQ_ASSETS}/sounds
                   DEPENDS zentiq-sounds COMMENT "Synthesising the sounds")
add_custom_target(zentiq_sounds DEPENDS ${ZENTIQ_ASSETS}/sounds/music.wav)
add_dependencies(zentiq_assets zentiq_sounds)

find_program(SQLITE3 sqlite3 REQUIRED)
set(database ${ZENTIQ_ASSETS}/db.sqlite)
set(database_sources database/schema.sql database/features.sql database/milestones.sql)
list(TRANSFORM database_sources PREPEND ".read " OUTPUT_VARIABLE read_sources)
add_custom_command(OUTPUT ${database}
                   COMMAND ${CMAKE_COMMAND} -E rm -f ${database}
                   COMMAND ${SQLITE3} -bail -batch ${database} ".output /dev/null" ${read_sources}
                   WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DEPENDS ${database_sources}
                   COMMENT "Building the packaged database" VERBATIM)
add_custom_target(zentiq_database DEPENDS ${database})
add_dependencies(zentiq_assets zentiq_database)

# Written after everything else, on every build, since any checked-in file may have come or gone.
add_custom_target(zentiq_manifest ALL COMMAND ${CMAKE_COMMAND} -DFOLDER=${ZENTIQ_ASSETS} -P
                                              ${PROJECT_SOURCE_DIR}/cmake/asset_manifest.cmake VERBATIM)
add_dependencies(zentiq_manifest zentiq_sounds zentiq_database)
add_dependencies(zentiq_assets zentiq_manifest)
