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

    set(visible ${folders})
    foreach(used IN LISTS layer_USES)
        get_target_property(theirs ${used} KIRO_VISIBLE_FOLDERS)
        list(APPEND visible ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES KIRO_VISIBLE_FOLDERS "${visible}")
    list(JOIN folders "," own)
    list(JOIN visible "," visible)
    add_custom_command(TARGET ${name} PRE_LINK WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DOWN=${own} -DVISIBLE=${visible} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()

# Compiles a target with the precompiled headers that nearly every file needs.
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
