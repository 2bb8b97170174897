# The game as a page: arcade.js, arcade.wasm and arcade.data (the scenes and the font) beside the
# page, its manifest, service worker and icons, all in the build folder, ready to serve.
# The UI font cut down to the characters the game loads (UiView::loadFonts' ranges), where the page
# finds the system's: a twentieth of the download.
set(WEB_FONT ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf)
add_custom_command(OUTPUT ${WEB_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --output-file=${WEB_FONT}
    "--unicodes=U+0020-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026,U+20AC,U+2190-2193,U+2605-2606,U+2665"
  DEPENDS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf VERBATIM)
add_custom_target(arcade_web_font DEPENDS ${WEB_FONT})
add_dependencies(arcade arcade_web_font)

set(WEB_LINK_FLAGS
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=4MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0
  # Brings in what SDL's inline JavaScript calls (web/library.js).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=arcade_sdl_glue
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/scenes"
  "SHELL:--preload-file ${WEB_FONT}@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
)
target_link_options(arcade PRIVATE ${WEB_LINK_FLAGS})
set_target_properties(arcade PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/library.js")
file(GLOB_RECURSE WEB_SCENE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/*)
set_property(TARGET arcade APPEND PROPERTY LINK_DEPENDS ${WEB_SCENE_FILES} ${WEB_FONT})

# The page's own files, copied beside the game.
set(WEB_PAGE_FILES index.html manifest.webmanifest sw.js page.js page.css icon.svg)
foreach(f ${WEB_PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/page/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
endforeach()

# The number-format and store tests, built for the browser's runtime and run under Node on the
# machine's own files (NODERAWFS): the browser's C++ library stand-ins and SQLite build are the ones
# the page uses.
add_executable(arcade_web_tests ${CMAKE_SOURCE_DIR}/tests/platform/number_format_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/platform/prefs_test.cpp)
target_include_directories(arcade_web_tests PRIVATE ${WEB_SYSROOT}/include)
target_link_libraries(arcade_web_tests PRIVATE arcade_platform ${WEB_SYSROOT}/lib/libgtest_main.a
  ${WEB_SYSROOT}/lib/libgtest.a)
target_link_options(arcade_web_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=4MB)
set_target_properties(arcade_web_tests PROPERTIES SUFFIX ".js")
