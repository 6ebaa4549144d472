# Builds one probe target and checks the outcome.
#   -DBUILD=<build tree> -DTARGET=<probe target> -DHEADER=<header it includes>
#   -DEXPECT=builds|unseen
# "unseen": the compiler must stop because it cannot find that header, not for any
# other reason, so a probe that breaks otherwise is not taken for a working wall.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "builds")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} should see ${HEADER} but did not build:\n${out}")
  endif()
else()
  if(rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled although ${HEADER} belongs to a layer it must not see")
  endif()
  string(FIND "${out}" "${HEADER}: No such file or directory" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${out}")
  endif()
endif()
