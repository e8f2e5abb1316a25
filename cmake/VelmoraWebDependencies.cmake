# The browser build's libraries (emcmake cmake ... -DVELMORA_WEB_DEPS=DIR): SDL2, Bullet,
# Recast/Detour and FreeType built by tools/web/build_deps.sh from Debian's source packages into
# DIR/prefix; the header-only libraries (nlohmann-json, GLM, stb) from the Debian packages the desktop
# uses, linked into DIR/prefix/include; OpenAL and WebGL 2 from emscripten itself. The same targets as
# cmake/VelmoraDependencies.cmake, so the engine and game link them without a difference.

if(NOT VELMORA_WEB_DEPS OR NOT EXISTS "${VELMORA_WEB_DEPS}/prefix/lib/libSDL2.a")
    message(FATAL_ERROR "VELMORA_WEB_DEPS must name the folder tools/web/build_deps.sh built (make web does)")
endif()
set(VELMORA_WEB_PREFIX "${VELMORA_WEB_DEPS}/prefix")
list(APPEND CMAKE_FIND_ROOT_PATH "${VELMORA_WEB_PREFIX}")

# The programs link the engine and the game whole (see CMakeLists.txt); CMake's Emscripten platform
# does not say how, and wasm-ld takes the same flags as GNU ld.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# <coroutine> under its standard name (see the header).
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/src/app/web/compat")
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Exceptions: the content readers catch the JSON library's.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# One thread in the page: a threaded build would need cross-origin isolation from the web server.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

function(velmora_web_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(files "")
    foreach(lib IN LISTS arg_LIBS)
        list(APPEND files "${VELMORA_WEB_PREFIX}/lib/lib${lib}.a")
    endforeach()
    target_include_directories(${target} SYSTEM INTERFACE "${VELMORA_WEB_PREFIX}/include")
    target_link_libraries(${target} INTERFACE ${files})
endfunction()

velmora_web_library(nlohmann_json::nlohmann_json)
velmora_web_library(glm::glm)
velmora_web_library(PkgConfig::STB)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE "${VELMORA_WEB_PREFIX}/include/stb")
velmora_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${VELMORA_WEB_PREFIX}/include/bullet")
add_library(velmora_recast INTERFACE)
target_include_directories(velmora_recast SYSTEM INTERFACE "${VELMORA_WEB_PREFIX}/include/recastnavigation")
target_link_libraries(velmora_recast INTERFACE
    "${VELMORA_WEB_PREFIX}/lib/libDetourCrowd.a" "${VELMORA_WEB_PREFIX}/lib/libDetour.a"
    "${VELMORA_WEB_PREFIX}/lib/libRecast.a")
velmora_web_library(SDL2::SDL2 LIBS SDL2)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE "${VELMORA_WEB_PREFIX}/include/SDL2")
velmora_web_library(Freetype::Freetype LIBS freetype)
target_include_directories(Freetype::Freetype SYSTEM INTERFACE "${VELMORA_WEB_PREFIX}/include/freetype2")
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)
