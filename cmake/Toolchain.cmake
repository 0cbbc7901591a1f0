# How everything is compiled, and the two kinds of target that the project is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without contraction the same touches give the same race on every processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library's own inlined code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
# No source needs a gigabyte, so the compiler need never stop to collect its garbage.
add_compile_options(--param=ggc-min-heapsize=1048576)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)

if(SANITIZERS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives: a library is a list of its objects, not a second copy of them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# There are three kinds of code. The engine and the behaviour run every frame, and are fully optimised. The rest of the
# game runs once or seldom, and builds several times quicker when it is optimised only lightly.
set(game_options -Og)
option(QUICK_BUILD "Optimise the behaviour only lightly, too" OFF)

set(engine_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(game_headers ${engine_headers} <engine/core/Log.h> <engine/scene/Assets.h> <engine/scene/Scenes.h>
    <engine/tween/Tween.h>)
set(behaviour_headers ${game_headers})

# A precompiled header is only safe with the very options it was made with, so each kind of code has its own.
foreach(kind engine behaviour game)
    add_library(${kind}_precompiled OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${kind}_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${kind}_precompiled PRIVATE ${${kind}_headers})
    target_compile_options(${kind}_precompiled PRIVATE ${${kind}_options})
endforeach()

# A static library of every source under FOLDERS but main.cpp and those in EXCEPT. `kind` is engine, behaviour or game.
function(add_layer name kind)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "FOLDERS;EXCEPT")
    if(QUICK_BUILD AND kind STREQUAL "behaviour")
        set(kind game)
    endif()
    list(TRANSFORM layer_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX /main.cpp$)
    list(TRANSFORM layer_EXCEPT PREPEND ${PROJECT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${layer_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM ${kind}_precompiled)
    target_compile_options(${name} PRIVATE ${${kind}_options})
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LINK")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_LINK})
endfunction()
