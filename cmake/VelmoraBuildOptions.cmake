# Compiler settings shared by every target of the project.

option(VELMORA_WERROR "Treat compiler warnings as errors" OFF)
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_CCACHE "Use ccache when it is installed" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

if(VELMORA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(CCACHE_PROGRAM ccache)
    if(CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    endif()
endif()

add_compile_options(-Wall -Wextra)
if(VELMORA_WERROR)
    add_compile_options(-Werror)
endif()

if(VELMORA_SANITIZE)
    set(VELMORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${VELMORA_SANITIZER_FLAGS})
    add_link_options(${VELMORA_SANITIZER_FLAGS})
    # A sanitized build is for finding faults: assertions stay on (Debug),
    # -O1 keeps the tests quick, and line tables (-g1) are all a report needs.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        add_compile_options(-O1 -g1)
    endif()
    # The sanitizers' instrumentation at -O1 makes GCC 12 see uninitialised reads and overflowing
    # memsets and out-of-bounds fills inside the standard library's inlined code that the optimised build does not (std::regex,
    # a vector's fill): its flow warnings are the plain build's business, where they are errors.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
    endif()
endif()
