# Each library is one folder of the tree, and its users include its headers through
# the folder's name: "study/sweep.h", "plot/diagramexport.h". A library exports a
# folder of the build tree that holds a link to its own source folder and nothing
# else, so a target sees exactly the layers it links: an include of a layer the
# target does not depend on fails to compile.

# tervox_export_layer(TARGET FOLDER [AS NAME])
# FOLDER is relative to the source root; NAME (default: FOLDER) is how includes
# spell it.
function(tervox_export_layer target folder)
  cmake_parse_arguments(A "" "AS" "" ${ARGN})
  set(name ${folder})
  if(A_AS)
    set(name ${A_AS})
  endif()
  string(REPLACE "/" "_" key ${name})
  set(dir ${PROJECT_BINARY_DIR}/layers/${key})
  set(link ${dir}/${name})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()
