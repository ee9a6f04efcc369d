# Every .cpp below `folder`, apart from a program's main.cpp.
function(quorvane_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(QUORVANE_STANDARD_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stop_token> <string> <unordered_map> <utility> <variant>
    <vector> <fmt/format.h>)
set(QUORVANE_MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of everything in `folder`, included as "<folder's name>/...".
function(quorvane_library name folder)
  quorvane_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads)
  target_precompile_headers(${name} PRIVATE ${QUORVANE_STANDARD_HEADERS})
endfunction()

# Components register themselves and only templates name them, so the linker must keep every object file.
function(quorvane_keep_components program)
  foreach(library ${ARGN})
    set_property(TARGET ${program} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
  endforeach()
endfunction()

# A release build lays out the code in the order in which a session first runs it (scripts/order-functions),
# static initialisers apart: what runs lies together, and the rest of the program is not read into memory.
set(QUORVANE_FUNCTION_ORDER ${CMAKE_SOURCE_DIR}/cmake/function_order.txt)

# For a program that loads the game's scenes.
function(quorvane_runs_the_game program)
  quorvane_keep_components(${program} engine sdk game)
  add_dependencies(${program} assets)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND EXISTS ${QUORVANE_FUNCTION_ORDER})
    target_link_options(${program} PRIVATE LINKER:-z,keep-text-section-prefix
                        LINKER:--symbol-ordering-file=${QUORVANE_FUNCTION_ORDER} LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${QUORVANE_FUNCTION_ORDER})
  endif()
endfunction()
