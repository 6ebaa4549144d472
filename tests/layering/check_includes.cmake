# Every library file includes the headers of a library by the layer's name
# ("calc/ext.h", never "ext.h" or "../calc/ext.h"), so an include always says
# which layer it leans on and the build's walls between layers hold.
#   -DSOURCE=<source root>

# Appends to `out` each include line of `files` that matches `regex` and whose quoted
# header matches `header_regex` (when given) but not `except_regex` (when given), as
# "  path: line".
function(collect_includes out regex header_regex except_regex)
  set(found "${${out}}")
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} lines REGEX "${regex}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      if(header_regex AND NOT header MATCHES "${header_regex}")
        continue()
      endif()
      if(except_regex AND header MATCHES "${except_regex}")
        continue()
      endif()
      file(RELATIVE_PATH rel ${SOURCE} ${file})
      string(APPEND found "  ${rel}: ${line}\n")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(quoted "^[ \t]*#[ \t]*include[ \t]*\"")
set(bad "")
# Library files: a quoted include names its layer (a folder), never a relative path;
# the moc files that AUTOMOC generates are the exception.
foreach(layer text report calc study note maskdata soundtrack plot document sound platform ui app cli)
  file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
  collect_includes(bad "${quoted}" "^\\.\\./|^[^/]*$" "\\.moc$" ${files})
endforeach()
# Tests, tools, benchmarks and assets may include headers beside them, but never
# reach into another folder with "../".
file(GLOB_RECURSE files ${SOURCE}/tests/*.h ${SOURCE}/tests/*.cpp ${SOURCE}/tools/*.cpp
     ${SOURCE}/bench/*.cpp ${SOURCE}/assets/*.h ${SOURCE}/assets/*.cpp)
collect_includes(bad "${quoted}\\.\\./" "" "" ${files})
if(bad)
  message(FATAL_ERROR "Includes that do not name their layer:\n${bad}")
endif()

# Inside ui the calculator window is at the top: it opens the other windows and
# hands them what they need, so none of them leans back on it.
file(GLOB_RECURSE files ${SOURCE}/ui/*.h ${SOURCE}/ui/*.cpp)
list(FILTER files EXCLUDE REGEX "/ui/tform1\\.(h|cpp)$")
collect_includes(bad "${quoted}ui/tform1\\.h\"" "" "" ${files})
if(bad)
  message(FATAL_ERROR "Windows of ui that include the calculator window:\n${bad}")
endif()
