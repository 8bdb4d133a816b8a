# Runs the build's layer check on a small module of its own: a platform file that includes a game header, in either
# form, must fail it, and includes of its own layer and of the vocabulary must pass.
# Usage: cmake -DSOURCE=<project root> -DWORK=<scratch folder> -P LayerCheck.cmake

function(check_includes name expected)
    set(folder ${WORK}/${name})
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder}/platform/core)
    list(JOIN ARGN "\n" lines)
    file(WRITE ${folder}/platform/core/Probe.cpp "${lines}\n")
    file(WRITE ${folder}/probe.layers.cmake
         "set(files \"${folder}/platform/core/Probe.cpp\")\nset(visible \"platform/core\")\n"
         "set(roots \"${SOURCE}/src;${SOURCE}/tools\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSTAMP=${folder}/probe.layers -P ${SOURCE}/cmake/CheckLayers.cmake
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(expected STREQUAL "fails" AND status EQUAL 0)
        message(SEND_ERROR "${name}: the check let it pass")
    elseif(expected STREQUAL "passes" AND NOT status EQUAL 0)
        message(SEND_ERROR "${name}: the check refused it:\n${out}")
    endif()
endfunction()

check_includes(quoted fails "#include \"state/GlobalVars.h\"")
check_includes(angled fails "#include <state/GlobalVars.h>")
check_includes(angled_tool fails "#include <drive/Driver.h>")
check_includes(wrapped_library fails "#include <sqlite3.h>")
check_includes(own_layer passes "#include \"platform/core/Log.h\"" "#include <platform/core/Log.h>" "#include <vector>"
               "#include <fmt/format.h>")
