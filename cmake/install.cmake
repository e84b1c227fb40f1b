# cmake --install: the program, its man page, a desktop entry and an icon that
# the program draws itself at build time.
include(GNUInstallDirs)
install(TARGETS talvorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/talvorin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/talvorin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

add_executable(draw_icon tools/draw_icon.cpp)
target_link_libraries(draw_icon PRIVATE talvorin_app talvorin_headless)
set(ICON_PNG ${CMAKE_BINARY_DIR}/talvorin.png)
add_custom_command(OUTPUT ${ICON_PNG} COMMAND draw_icon ${ICON_PNG} DEPENDS draw_icon
                   COMMENT "Drawing the icon")
add_custom_target(talvorin_icon ALL DEPENDS ${ICON_PNG})
install(FILES ${ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
