# The Debian package that `cpack -G DEB` makes in a build folder. It depends on the packages that packages.txt
# lists under [running].
file(STRINGS ${PROJECT_SOURCE_DIR}/packages.txt lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packages.txt)
set(part "")
set(running "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[(.+)\\]$")
        set(part ${CMAKE_MATCH_1})
    elseif(line AND part STREQUAL "running")
        list(APPEND running ${line})
    endif()
endforeach()
if(NOT running)
    message(FATAL_ERROR "packages.txt lists nothing under [running]")
endif()

set(CPACK_PACKAGE_NAME kiro)
set(CPACK_PACKAGE_CONTACT "Kiro <kiro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German touch app for children: a world, films, podcasts and games")
set(CPACK_PACKAGE_DESCRIPTION [=[Children of four to nine walk Kiro the axolotl through an illustrated world,
watch films and the current episode, listen to podcasts, explore themes, travel
in a time machine, decorate photos and play six games. Nothing in it needs
reading; everything on screen is German. Without settings it shows the sample
content that it brings along, and nothing leaves the machine.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
list(JOIN running ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
