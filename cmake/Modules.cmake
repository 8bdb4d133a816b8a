# Declares the project's libraries and keeps them in their layers.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# The vocabulary that goes anywhere, compiled once.
set(TALMORIX_COMMON_HEADERS
    <algorithm> <any> <array> <bitset> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE fmt::fmt glm::glm)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT)
target_include_directories(vocabulary INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE vocabulary)
target_precompile_headers(precompiled PRIVATE ${TALMORIX_COMMON_HEADERS})

# talmorix_module(NAME FOLDERS folder... [USES module...] [WRAPS library...])
#
# A static library of every source file in the folders, a main.cpp aside. The sources may include the headers of these
# folders, of the modules under USES and of what those use; any other include fails the build. The libraries under
# WRAPS stay private to the module.
function(talmorix_module name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;WRAPS" ${ARGN})

    set(files "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()

    set(visible ${arg_FOLDERS})
    foreach(used IN LISTS arg_USES)
        get_target_property(folders ${used} TALMORIX_VISIBLE_FOLDERS)
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers)
    set(roots "${PROJECT_SOURCE_DIR}/src;${PROJECT_SOURCE_DIR}/tools")
    file(CONFIGURE OUTPUT ${checked}.cmake
         CONTENT "set(files \"${files}\")\nset(visible \"${visible}\")\nset(roots \"${roots}\")\n")
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DSTAMP=${checked} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${files} ${checked}.cmake ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking the includes of ${name}")

    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${files} ${checked})
    set_target_properties(${name} PROPERTIES TALMORIX_VISIBLE_FOLDERS "${visible}")
    target_link_libraries(${name} PUBLIC vocabulary ${arg_USES} PRIVATE ${arg_WRAPS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# talmorix_program(NAME MAIN module): an executable of one main file and the module that does its work.
function(talmorix_program name main module)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${module})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
