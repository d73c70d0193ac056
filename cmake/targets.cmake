# talvik_library(NAME FOLDER [PUBLIC ...] [PRIVATE ...])
# One library of every source under FOLDER but a main.cpp. Its headers are included from FOLDER's parent.
function(talvik_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 link "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  cmake_path(GET folder PARENT_PATH include_root)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${include_root}")
  target_link_libraries(${name} PUBLIC ${link_PUBLIC} PRIVATE ${link_PRIVATE})
  # Layers compile side by side; only linking waits for the ones below.
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# talvik_layer(NAME [PUBLIC ...] [PRIVATE ...]): the library of src/NAME.
function(talvik_layer name)
  talvik_library(${name} "${PROJECT_SOURCE_DIR}/src/${name}" ${ARGN})
endfunction()
