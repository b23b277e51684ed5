# Rules that put files into the asset folder. They are called while assets/CMakeLists.txt is read. A path is one in
# the asset folder, or an absolute one for files that are installed elsewhere.

# Makes the `assets` target build these files.
function(kiro_add_assets)
    set_property(GLOBAL APPEND PROPERTY KIRO_ASSETS ${ARGN})
endfunction()

# Copies a file to a path.
function(kiro_copy_asset source path)
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${KIRO_ASSET_DIR} OUTPUT_VARIABLE output)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
                       DEPENDS ${source} COMMENT "Copying ${path}" VERBATIM)
    kiro_add_assets(${output})
endfunction()

# Copies everything under a folder to a folder in the asset folder.
function(kiro_copy_assets folder path)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(file IN LISTS files)
        kiro_copy_asset(${folder}/${file} ${path}/${file})
    endforeach()
endfunction()

# Runs a command of kiro-art on a sheet, given as "section/sheet", to make a path, and the further paths after ALSO.
function(kiro_art command sheet path)
    cmake_parse_arguments(PARSE_ARGV 3 art "" "" "ALSO")
    string(REGEX REPLACE "([^/]+)$" "art/\\1.svg" source ${PROJECT_SOURCE_DIR}/assets/${sheet})
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${KIRO_ASSET_DIR} OUTPUT_VARIABLE output)
    list(TRANSFORM art_ALSO PREPEND ${KIRO_ASSET_DIR}/ OUTPUT_VARIABLE also)
    if(IS_ABSOLUTE ${path})
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_BINARY_DIR})
    endif()
    set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${path}.d)
    add_custom_command(OUTPUT ${output} ${also}
                       COMMAND kiro-art ${command} ${source} ${output} ${art_UNPARSED_ARGUMENTS} --depfile ${depfile}
                       DEPENDS kiro-art ${source} DEPFILE ${depfile} COMMENT "Drawing ${path}" VERBATIM)
    kiro_add_assets(${output} ${also})
endfunction()

# The densities that every atlas is made in, as multiples of the texels that its sheet asks for. The app takes
# the least that is as fine as the screen.
set(KIRO_ART_DENSITIES 0.75 1 1.5)

# kiro_atlas(SECTION/SHEET)
#
# The atlas of a sheet in every density.
function(kiro_atlas sheet)
    set(also)
    foreach(density IN LISTS KIRO_ART_DENSITIES)
        if(NOT density STREQUAL "1")
            list(APPEND also art/${sheet}@${density}x.atlas)
        endif()
    endforeach()
    kiro_art(atlas ${sheet} art/${sheet}.atlas --densities ${KIRO_ART_DENSITIES} ALSO ${also})
endfunction()

# kiro_picture(URL_PATH SECTION/SHEET ID WIDTHxHEIGHT [CRISP] [HIDE CLASS...] [SHOW CLASS...])
#
# A PNG or JPEG of one symbol, for the demo host to serve.
function(kiro_picture url_path sheet id size)
    cmake_parse_arguments(PARSE_ARGV 4 picture "CRISP" "" "HIDE;SHOW")
    string(REPLACE "x" ";" options ${size})
    if(picture_CRISP)
        list(APPEND options --crisp)
    endif()
    list(TRANSFORM picture_HIDE PREPEND --hide=)
    list(TRANSFORM picture_SHOW PREPEND --show=)
    kiro_art(picture ${sheet} demo/${url_path} ${id} ${options} ${picture_HIDE} ${picture_SHOW})
endfunction()
