# The game finds its files relative to itself, so `bin` and `share` are fixed and the prefix can be moved.
install(TARGETS zentiq DESTINATION bin)
install(FILES packaging/zentiq.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zentiq.svg)

# The checked-in assets, then the generated ones, which lie among the links to those.
install(DIRECTORY assets/ DESTINATION share/zentiq)
install(CODE "file(GLOB entries \"${ZENTIQ_ASSETS}/*\")")
install(CODE [[
    foreach(entry IN LISTS entries)
        if(NOT IS_SYMLINK "${entry}")
            file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/zentiq")
        endif()
    endforeach()
]])
