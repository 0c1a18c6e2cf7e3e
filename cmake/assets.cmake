# The program looks for its assets beside its own folder. In the build tree those are links to the
# checkout's, next to the dictionary that the build makes.
include(GNUInstallDirs)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets)
foreach(folder GameData DailyPuzzles Prefabs Sounds Images)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${CMAKE_BINARY_DIR}/assets/${folder} SYMBOLIC)
endforeach()
add_dependencies(duveru-tirvalo dictionary)

install(TARGETS duveru-tirvalo)
install(DIRECTORY assets/ ${CMAKE_BINARY_DIR}/assets/Config DESTINATION share/duveru-tirvalo/assets)
install(FILES packaging/duveru-tirvalo.desktop DESTINATION share/applications)
install(FILES assets/Images/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME duveru-tirvalo.svg)
