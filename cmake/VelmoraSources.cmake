# velmora_glob_sources(<out-var> <folder> [EXCLUDE <folder>...])
#
# Every .cpp under <folder>, re-globbed at each build so that adding a file
# never needs a CMake edit. A folder that holds no sources yet yields one
# generated empty file, so its target still builds and links.
function(velmora_glob_sources out_var folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
    endforeach()
    if(NOT sources)
        string(MAKE_C_IDENTIFIER "${folder}" name)
        set(placeholder "${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp")
        if(NOT EXISTS "${placeholder}")
            file(WRITE "${placeholder}" "// ${folder} holds no sources yet.\n")
        endif()
        set(sources "${placeholder}")
    endif()
    set(${out_var} "${sources}" PARENT_SCOPE)
endfunction()
