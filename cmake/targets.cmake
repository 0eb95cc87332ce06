# How libraries and programs are made from folders.

set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <thread> <unordered_map> <utility>
    <variant> <vector> <fmt/format.h>)

# persio_library(NAME FOLDER [EXCLUDE folder] [PUBLIC libraries...] [PRIVATE libraries...])
# A static library of every source below FOLDER, except main.cpp.
function(persio_library name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${ARG_EXCLUDE}/")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} fmt::fmt Threads::Threads PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
endfunction()

# persio_program(NAME MAIN LIBRARY): a program in bin/, built with the content it reads.
function(persio_program name main library)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${library})
        add_dependencies(${name} content)
        add_dependencies(programs ${name})
    endif()
endfunction()

