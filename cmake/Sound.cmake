# Makes the clips of every bank assets/<section>/sounds/<bank>.sounds, as part of the target `assets`.
# Each clip is as loud as its kind in the table of levels.
file(GLOB banks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*/sounds/*.sounds)
set(made_banks)
foreach(bank IN LISTS banks)
    string(REGEX REPLACE ".*/([^/]+)/sounds/([^/]+)\\.sounds$" "\\1/\\2" name ${bank})
    set(folder ${KIRO_ASSET_DIR}/sounds/${name})
    string(REPLACE "/" "-" stamp ${name}.sounds-made)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND kiro-sound make ${KIRO_SOUND_LEVELS} ${bank} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS kiro-sound ${bank} ${KIRO_SOUND_LEVELS}
        COMMENT "Making the sounds of ${name}" VERBATIM)
    list(APPEND made_banks ${stamp})
endforeach()

add_custom_target(sounds DEPENDS ${made_banks})
add_dependencies(assets sounds)
