# dustline_layer(NAME) builds src/NAME as a static library.
#
# Its include folder holds a link to src/NAME and nothing else, so "NAME/..." resolves only for
# targets that link the layer: an include that points the wrong way fails to build.
function(dustline_layer name)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(include_folder ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_folder})
  file(CREATE_LINK ${folder} ${include_folder}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${include_folder})
endfunction()
