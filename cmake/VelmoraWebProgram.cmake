# The game's program for the browser: main.cpp with the desktop front end (window, renderer, input
# mapper, sound) on SDL2's Emscripten back end and WebGL 2, and src/app/web, the page's part of the
# platform layer. Emits velmora.js and velmora.wasm; tools/web/make_site.sh puts them beside the
# page, its script and the packed content in build-web/.

file(GLOB_RECURSE DESKTOP_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/app/desktop/*.cpp")
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/app/web/*.cpp")
add_executable(velmora src/app/main.cpp ${DESKTOP_SOURCES} ${WEB_SOURCES})
target_compile_definitions(velmora PRIVATE VELMORA_DESKTOP=1)
# stb's own code is not held to the project's warnings.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/app/web/stb_vorbis_implementation.cpp" PROPERTIES COMPILE_OPTIONS -w)
target_link_libraries(velmora PRIVATE velmora_app SDL2::SDL2 Freetype::Freetype OpenAL::OpenAL)
set(VELMORA_WEB_LIBRARY "${CMAKE_SOURCE_DIR}/src/app/web/velmora_library.js")
set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS "${VELMORA_WEB_LIBRARY}")
target_link_options(velmora PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    # The frame loops yield to the browser once a frame (src/app/web/browser_frame.cpp).
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=1
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','addRunDependency','removeRunDependency']"
    --js-library "${VELMORA_WEB_LIBRARY}")
