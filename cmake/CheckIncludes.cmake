# Fails if a file of OWN (folders, searched for sources and headers, or single files) includes a header of the
# project from outside the folders VISIBLE. A header is the project's when its path begins with one of ROOTS, in
# quotes or in angle brackets.
string(REPLACE "," ";" own "${OWN}")
string(REPLACE "," "|" visible "${VISIBLE}")
string(REPLACE "," "|" roots "${ROOTS}")

set(files)
foreach(item IN LISTS own)
    if(IS_DIRECTORY ${item})
        file(GLOB_RECURSE found ${item}/*.cpp ${item}/*.h)
        list(APPEND files ${found})
    else()
        list(APPEND files ${item})
    endif()
endforeach()

foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${roots})/")
    if(visible)
        list(FILTER includes EXCLUDE REGEX "[\"<](${visible})/")
    endif()
    if(includes)
        message(SEND_ERROR "${file} reaches out of its layer: ${includes}")
    endif()
endforeach()
