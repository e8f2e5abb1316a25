# Every outside library comes from a Debian package (see tools/deps.sh) and is
# found here, so the targets below only name the imported targets.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)

# Bullet: single precision build, collision module plus dynamics.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# stb: Debian ships the headers in /usr/include/stb and the implementations
# (image, vorbis, truetype ...) compiled into libstb, so no translation unit of
# ours defines STB_*_IMPLEMENTATION.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Recast/Detour: newer releases ship a CMake package or a pkg-config file;
# Debian 12's librecast-dev ships only headers and libraries.
add_library(velmora_recast INTERFACE)
find_package(recastnavigation CONFIG QUIET)
if(recastnavigation_FOUND)
    target_link_libraries(velmora_recast INTERFACE RecastNavigation::Recast RecastNavigation::Detour)
    if(TARGET RecastNavigation::DetourCrowd)
        target_link_libraries(velmora_recast INTERFACE RecastNavigation::DetourCrowd)
    endif()
else()
    pkg_check_modules(RECASTNAVIGATION QUIET IMPORTED_TARGET recastnavigation)
    if(RECASTNAVIGATION_FOUND)
        target_link_libraries(velmora_recast INTERFACE PkgConfig::RECASTNAVIGATION)
    else()
        find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
        find_library(RECAST_LIBRARY Recast REQUIRED)
        find_library(DETOUR_LIBRARY Detour REQUIRED)
        find_library(DETOUR_CROWD_LIBRARY DetourCrowd)
        target_include_directories(velmora_recast SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
        # DetourCrowd uses Detour, so it comes first on the link line.
        if(DETOUR_CROWD_LIBRARY)
            target_link_libraries(velmora_recast INTERFACE "${DETOUR_CROWD_LIBRARY}")
        endif()
        target_link_libraries(velmora_recast INTERFACE "${DETOUR_LIBRARY}" "${RECAST_LIBRARY}")
    endif()
endif()

# Tests and benchmarks.
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# Desktop front end: window and input, rendering, 3D sound and text.
find_package(SDL2 CONFIG QUIET)
