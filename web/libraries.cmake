# The browser build's libraries: SDL2, Bullet, SQLite, GoogleTest and Dear ImGui built from Debian's
# sources into ARCADE_WEB_SYSROOT (scripts/build-web makes it), under the names the native build finds
# them by, so the game's targets read the same for both.
set(ARCADE_WEB_SYSROOT "" CACHE PATH "Libraries built for the browser (scripts/build-web makes them)")
if(NOT ARCADE_WEB_SYSROOT OR NOT EXISTS "${ARCADE_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "the browser build needs ARCADE_WEB_SYSROOT with its libraries: run scripts/build-web")
endif()
set(WEB_SYSROOT "${ARCADE_WEB_SYSROOT}")

# libc++ 13 stand-ins (coroutines in std, bit_cast, floating-point to_chars/from_chars, ranges::find).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${WEB_SYSROOT}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${WEB_SYSROOT}/lib/libSDL2.a)

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET INTERFACE ${WEB_SYSROOT}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE ${WEB_SYSROOT}/lib/libBulletDynamics.a
  ${WEB_SYSROOT}/lib/libBulletCollision.a ${WEB_SYSROOT}/lib/libLinearMath.a)

add_library(PkgConfig::SQLITE INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE INTERFACE ${WEB_SYSROOT}/include)
target_link_libraries(PkgConfig::SQLITE INTERFACE ${WEB_SYSROOT}/lib/libsqlite3.a)

# No libcurl, threads or desktop GL in a page: mail goes through the player's mail program, the game
# runs on the page's one thread, GL is WebGL 2 (OpenGL ES 3.0).
add_library(PkgConfig::CURL INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(OpenGL::GL INTERFACE IMPORTED)

# Header-only libraries (nlohmann-json, stb) copied from Debian's packages.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${WEB_SYSROOT}/include/headers)

set(IMGUI_BACKENDS ${WEB_SYSROOT}/imgui/backends)
set(IMGUI_INCLUDE_DIRS ${WEB_SYSROOT}/imgui ${WEB_SYSROOT}/imgui/backends)
file(GLOB IMGUI_CORE ${WEB_SYSROOT}/imgui/imgui*.cpp)
list(FILTER IMGUI_CORE EXCLUDE REGEX "imgui_demo")
add_library(arcade_web_imgui STATIC ${IMGUI_CORE})
target_include_directories(arcade_web_imgui PUBLIC ${IMGUI_INCLUDE_DIRS})
target_compile_options(arcade_web_imgui PRIVATE -w)
add_library(PkgConfig::IMGUI ALIAS arcade_web_imgui)
