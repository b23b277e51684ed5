# kiro_layer(NAME FOLDER... [USES LAYER...] [LIBRARIES LIBRARY...])
#
# A static library of every source under the folders. It may include only its own headers and those of the
# layers that it uses, directly or through them.
function(kiro_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
    set(folders ${layer_UNPARSED_ARGUMENTS})
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC basics ${layer_USES} PRIVATE ${layer_LIBRARIES})
endfunction()

# Compiles a target with the precompiled standard and maths headers.
function(kiro_precompile)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endforeach()
endfunction()

# A program that runs the engine: it needs the assets, and the sanitizers' settings where they are on.
function(kiro_program target)
    add_dependencies(${target} assets)
    if(KIRO_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_settings.cpp)
    endif()
endfunction()
