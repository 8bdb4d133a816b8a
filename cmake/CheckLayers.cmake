# Fails when a module includes a folder that it does not use, or a library that another folder wraps. The compiler
# cannot tell, because all of src/ and most system headers are on every include path. A project header counts the same
# in either form: <state/GlobalVars.h> is checked as "state/GlobalVars.h" is.

include(${STAMP}.cmake)

# The start of a library's header paths, and the one folder that may include them.
set(homes
    "SDL=platform/window"
    "EGL/=platform/render" "GLES=platform/render" "stb=platform/render"
    "ft2build=platform/text" "freetype/=platform/text" "hb=platform/text" "linebreak=platform/text"
    "bt=platform/physics" "Bullet=platform/physics" "LinearMath/=platform/physics"
    "AL/=platform/audio"
    "recastnavigation/=platform/bots"
    "curl/=platform/net"
    "embree3/=bake"
    "sqlite3=platform/storage"
    "nlohmann/=platform/core" "pugixml=platform/core")

# Whether the path of an include names a header of the project's own folders.
function(is_project_header path result)
    set(${result} FALSE PARENT_SCOPE)
    foreach(root IN LISTS roots)
        if(EXISTS "${root}/${path}")
            set(${result} TRUE PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

list(JOIN visible "|" visible)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include ")
    foreach(include IN LISTS includes)
        set(project_header FALSE)
        if(include MATCHES "^#include \"")
            set(project_header TRUE)
        elseif(include MATCHES "^#include <([^>]+)>")
            is_project_header("${CMAKE_MATCH_1}" project_header)
        endif()
        if(project_header)
            if(NOT include MATCHES "^#include [\"<](${visible})/")
                message(SEND_ERROR "${file}: ${include} is outside the modules that this one uses")
            endif()
            continue()
        endif()
        foreach(home IN LISTS homes)
            string(REPLACE "=" ";" home ${home})
            list(GET home 0 header)
            list(GET home 1 folder)
            if(include MATCHES "^#include <${header}" AND NOT file MATCHES "/${folder}/")
                message(SEND_ERROR "${file}: ${include} belongs to ${folder}")
            endif()
        endforeach()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
