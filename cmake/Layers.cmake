# add_layer(<name> <folder> [USES <library>...] [HIDES <library>...])
#
# Makes a library of the sources below <folder>. Its headers are offered through an include root
# that holds that one folder, so including from a layer that is not linked fails to compile.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;HIDES")
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(link_dir ${include_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ${source_dir} ${include_root}/${folder} SYMBOLIC)

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
endfunction()
