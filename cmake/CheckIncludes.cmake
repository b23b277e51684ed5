# Fails if a file in the folders OWN includes a header of the project from outside the folders VISIBLE.
string(REPLACE "," ";" own ${OWN})
string(REPLACE "," "|" visible ${VISIBLE})

foreach(folder IN LISTS own)
    file(GLOB_RECURSE files ${folder}/*.cpp ${folder}/*.h)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "\"(${visible})/")
        if(includes)
            message(SEND_ERROR "${file} reaches out of its layer: ${includes}")
        endif()
    endforeach()
endforeach()
