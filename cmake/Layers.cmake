# The first folder of every path by which the project includes a header of its own: the folders of src/, the tests'
# support and the tools.
file(GLOB project_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*)
file(GLOB tool_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tools/*)
set(KIRO_INCLUDE_ROOTS support)
foreach(folder IN LISTS project_folders tool_folders)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder} OR IS_DIRECTORY ${PROJECT_SOURCE_DIR}/tools/${folder})
        list(APPEND KIRO_INCLUDE_ROOTS ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES KIRO_INCLUDE_ROOTS)

# kiro_check_includes(TARGET OWN... [USES TARGET...] [SEES FOLDER...])
#
# Before TARGET links, fails if a file of OWN (folders or files) includes a header of the project that lies neither
# in SEES (paths as they are included) nor in the folders that the layers of USES may see.
function(kiro_check_includes target)
    cmake_parse_arguments(PARSE_ARGV 1 check "" "" "USES;SEES")
    set(visible ${check_SEES})
    foreach(used IN LISTS check_USES)
        get_target_property(theirs ${used} KIRO_VISIBLE_FOLDERS)
        list(APPEND visible ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES KIRO_VISIBLE_FOLDERS "${visible}")
    list(JOIN check_UNPARSED_ARGUMENTS "," own)
    list(JOIN visible "," visible)
    list(JOIN KIRO_INCLUDE_ROOTS "," roots)
    add_custom_command(TARGET ${target} PRE_LINK VERBATIM
        COMMAND ${CMAKE_COMMAND} -DOWN=${own} -DVISIBLE=${visible} -DROOTS=${roots}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()

# kiro_layer(NAME FOLDER... [USES LAYER...] [LIBRARIES LIBRARY...])
#
# A static library of every source under the folders, which lie in src/. It may include only its own headers and
# those of the layers that it uses, directly or through them.
function(kiro_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
    set(folders ${layer_UNPARSED_ARGUMENTS})
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    set(own)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
        list(APPEND own ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC basics ${layer_USES} PRIVATE ${layer_LIBRARIES})
    kiro_check_includes(${name} ${own} USES ${layer_USES} SEES ${folders})
    kiro_standalone(${name})
endfunction()

# In sanitizer builds, compiles the target's sources once more without precompiled headers, quickly and
# unchecked, so that a file that leans on them for what it does not include fails the build.
function(kiro_standalone target)
    if(NOT KIRO_SANITIZE)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    add_library(${target}-standalone OBJECT ${sources})
    target_link_libraries(${target}-standalone PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
    target_compile_options(${target}-standalone PRIVATE -O0 -fno-sanitize=all)
    add_dependencies(${target} ${target}-standalone)
endfunction()

# The first of the precompiled headers that hold only what the target may see: a file must not lean on a header
# of the project that its layer may not include. Fails when there is none.
function(kiro_precompiled_for target result)
    get_target_property(visible ${target} KIRO_VISIBLE_FOLDERS)
    foreach(candidate IN LISTS ARGN)
        get_target_property(headers ${candidate} PRECOMPILE_HEADERS)
        set(fits TRUE)
        foreach(header IN LISTS headers)
            string(REGEX MATCH "^<([^/]+)/(.+)/[^/]+>$" project "${header}")
            if(project AND CMAKE_MATCH_1 IN_LIST KIRO_INCLUDE_ROOTS
               AND NOT "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" IN_LIST visible)
                set(fits FALSE)
            endif()
        endforeach()
        if(fits)
            set(${result} ${candidate} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "every precompiled header hands ${target} a header that its layer may not include")
endfunction()

# Compiles targets with the precompiled headers that nearly every file needs, as many as each may see.
function(kiro_precompile)
    foreach(target IN LISTS ARGN)
        kiro_precompiled_for(${target} chosen precompiled precompiled_libraries)
        target_precompile_headers(${target} REUSE_FROM ${chosen})
    endforeach()
endfunction()

# A program that runs the engine: it needs the assets, and the sanitizers' settings where they are on.
function(kiro_program target)
    add_dependencies(${target} assets)
    if(KIRO_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_settings.cpp)
    endif()
endfunction()
