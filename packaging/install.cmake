# Installing the game like a program: `cmake --install build [--prefix P]` puts the binary in bin/,
# the scenes under share/coinop-arcade/ (where the binary looks for them, relative to itself), and
# a desktop entry, icons and AppStream metadata where desktops find them. CPack makes a Debian
# package of the same files (scripts/package).
include(GNUInstallDirs)

set(ARCADE_APP_ID org.coinoparcade.CoinopArcade)
set(ARCADE_DATA_FOLDER coinop-arcade)

install(PROGRAMS $<TARGET_FILE:arcade> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME coinop-arcade)
# A renamed program is not a target, so `--strip` (and the package) strip it here.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/coinop-arcade\")
endif()")
install(DIRECTORY scenes DESTINATION ${CMAKE_INSTALL_DATADIR}/${ARCADE_DATA_FOLDER})
install(FILES packaging/${ARCADE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ARCADE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by our own program at every size a desktop asks for.
add_executable(arcade_icon packaging/icon.cpp)
set(ARCADE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icon_files)
foreach(size ${ARCADE_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${ARCADE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND arcade_icon ${size} ${png}
    DEPENDS arcade_icon VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(arcade_icons ALL DEPENDS ${icon_files})

# The Debian package: its dependencies are the packages of the libraries the binary links
# (dpkg-shlibdeps), the font the UI reads, the OpenGL library SDL opens, and what the window and the mail form want.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coinop-arcade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Coin-op Arcade")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "coin-operated arcade action game")
set(CPACK_PACKAGE_DESCRIPTION "A chain of short side-view stages against a 60-second clock with three hearts,
a score, a star rating per stage and a continue countdown that costs a coin, with a coin screen, a
play-mode menu, mini-games, an operator's earnings counter, a jukebox and a mail form.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Coin-op Arcade developers <arcade@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, ca-certificates")
include(CPack)
