# tervox_add_fuzz_target(NAME SOURCE LIBS...)
# With TERVOX_FUZZ: a libFuzzer program NAME. Every library of the build is compiled
# with coverage instrumentation (-fsanitize=fuzzer-no-link) and AddressSanitizer
# and UndefinedBehaviorSanitizer, so the fuzzer is guided by, and the sanitizers
# watch, the code under test and not only the harness; the fuzzer programs alone
# link libFuzzer's main.
# Always: a CTest test NAME_replay that feeds every file of tests/fuzz/corpus/NAME
# to the same entry point, so inputs that once crashed stay covered in every build.
if(TERVOX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TERVOX_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Every fuzzer program, for `make fuzz` to build.
  add_custom_target(fuzzers)
endif()

function(tervox_add_fuzz_target name source)
  set(libs ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(TERVOX_FUZZ)
    add_executable(${name} ${source})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${libs})
    add_dependencies(fuzzers ${name})
  else()
    add_executable(${name}_replay ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/replaymain.cpp)
    target_link_libraries(${name}_replay PRIVATE ${libs})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${corpus})
  endif()
endfunction()
