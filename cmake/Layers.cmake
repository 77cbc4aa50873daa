set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# Lets the users of `target`, and nobody else, include the headers in `folder` as "<folder's name>/...".
function(export_headers target folder)
  cmake_path(GET folder FILENAME name)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The sanitized build links the layers as shared libraries. Each of its programs would otherwise hold its own copy of
# the sanitizers' data for the whole game, and the build would need several times the disk.
option(TOVENMARK_SHARED_LAYERS "Link the layers as shared libraries" OFF)
if(TOVENMARK_SHARED_LAYERS)
  set(LAYER_KIND SHARED)
else()
  set(LAYER_KIND STATIC)
endif()

# A library of everything under src/<name>, which sees only the layers it links.
function(add_layer name)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_library(${name} ${LAYER_KIND} ${sources})
  export_headers(${name} ${folder})
  target_link_libraries(${name} ${ARGN})
endfunction()
