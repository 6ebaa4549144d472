# Turns the two lists of sources the note cites into a C++ source of the core, so
# that the program needs no data file at run time: the course method's sources
# (course-sources.tsv) and the Russian titles of the design check's sources
# (range-source-titles-ru.tsv), whose ids, English titles and urls stay in
# usual-ranges.tsv. A row that breaks a layout stops the build here with its line
# number, and so does a Russian title list that does not match the ids
# usual-ranges.tsv cites, one for one.
#
#   cmake -DRANGES=usual-ranges.tsv -DRANGES_RU=range-source-titles-ru.tsv
#         -DCOURSE=course-sources.tsv -DOUT=sources_data.cpp -P embedsources.cmake

cmake_minimum_required(VERSION 3.25) # lists keep their empty fields

set(idPattern "^S[1-9][0-9]*$")

# The lines of a table as a list, after the checks that keep its text safe as a
# CMake list and inside the raw strings written below.
function(read_lines path out)
  file(READ "${path}" text)
  string(FIND "${text}" ";" semicolon)
  string(FIND "${text}" "[" open)
  string(FIND "${text}" "]" close)
  if(NOT semicolon EQUAL -1 OR NOT open EQUAL -1 OR NOT close EQUAL -1)
    message(FATAL_ERROR "${path}: the table must hold no semicolon and no square bracket")
  endif()
  string(FIND "${text}" ")tsv\"" delimiter)
  if(NOT delimiter EQUAL -1)
    message(FATAL_ERROR "${path}: the table must not hold the text )tsv\"")
  endif()
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Stops the build unless `id` is a source id and comes after `previous` (the lists
# are kept in the order of their numbers, the order the note lists them in).
function(check_id path lineNo id previous)
  if(NOT id MATCHES "${idPattern}")
    message(FATAL_ERROR "${path}:${lineNo}: '${id}' is not a source id (S1, S2 ...)")
  endif()
  if(NOT previous STREQUAL "")
    string(SUBSTRING "${id}" 1 -1 number)
    string(SUBSTRING "${previous}" 1 -1 previousNumber)
    if(NOT number GREATER previousNumber)
      message(FATAL_ERROR "${path}:${lineNo}: ${id} after ${previous}: the ids must rise")
    endif()
  endif()
endfunction()

# The ids usual-ranges.tsv cites, each with one title and one url on all its rows.
read_lines("${RANGES}" lines)
set(rangeIds "")
set(lineNo 0)
foreach(line IN LISTS lines)
  math(EXPR lineNo "${lineNo} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 11)
    message(FATAL_ERROR "${RANGES}:${lineNo}: ${n} fields, expected 11 separated by tabs")
  endif()
  list(GET fields 6 id)
  list(GET fields 9 title)
  list(GET fields 10 url)
  if(id STREQUAL "")
    continue() # a quantity with no range on record cites nothing
  endif()
  if(NOT id MATCHES "${idPattern}")
    message(FATAL_ERROR "${RANGES}:${lineNo}: '${id}' is not a source id (S1, S2 ...)")
  endif()
  if(DEFINED title_${id})
    if(NOT title_${id} STREQUAL title OR NOT url_${id} STREQUAL url)
      message(FATAL_ERROR "${RANGES}:${lineNo}: ${id} with another title or url than on "
                          "line ${line_${id}}")
    endif()
  else()
    set(title_${id} "${title}")
    set(url_${id} "${url}")
    set(line_${id} ${lineNo})
    list(APPEND rangeIds ${id})
  endif()
endforeach()
if(rangeIds STREQUAL "")
  message(FATAL_ERROR "${RANGES}: the table cites no source")
endif()

# Their Russian titles, one for each of those ids and for no other.
read_lines("${RANGES_RU}" lines)
set(ruRows "")
set(ruIds "")
set(previous "")
set(lineNo 0)
foreach(line IN LISTS lines)
  math(EXPR lineNo "${lineNo} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 2)
    message(FATAL_ERROR "${RANGES_RU}:${lineNo}: ${n} fields, expected 2 separated by tabs")
  endif()
  list(GET fields 0 id)
  list(GET fields 1 titleRu)
  check_id("${RANGES_RU}" ${lineNo} "${id}" "${previous}")
  set(previous "${id}")
  if(NOT DEFINED title_${id})
    message(FATAL_ERROR "${RANGES_RU}:${lineNo}: ${id} is a source ${RANGES} does not cite")
  endif()
  if(titleRu STREQUAL "")
    message(FATAL_ERROR "${RANGES_RU}:${lineNo}: ${id} without its title")
  endif()
  list(APPEND ruIds ${id})
  string(APPEND ruRows "    {\"${id}\", R\"tsv(${titleRu})tsv\"},\n")
endforeach()
foreach(id IN LISTS rangeIds)
  if(NOT id IN_LIST ruIds)
    message(FATAL_ERROR "${RANGES}:${line_${id}}: ${id} has no Russian title in ${RANGES_RU}")
  endif()
endforeach()
list(LENGTH ruIds ruCount)

# The course method's list.
read_lines("${COURSE}" lines)
set(courseRows "")
set(courseCount 0)
set(previous "")
set(lineNo 0)
foreach(line IN LISTS lines)
  math(EXPR lineNo "${lineNo} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 5)
    message(FATAL_ERROR "${COURSE}:${lineNo}: ${n} fields, expected 5 separated by tabs")
  endif()
  list(GET fields 0 id)
  list(GET fields 1 rating)
  list(GET fields 2 title)
  list(GET fields 3 titleRu)
  list(GET fields 4 url)
  check_id("${COURSE}" ${lineNo} "${id}" "${previous}")
  set(previous "${id}")
  if(NOT rating MATCHES "^[ABC]$")
    message(FATAL_ERROR "${COURSE}:${lineNo}: rating '${rating}' is not A, B or C")
  endif()
  if(title STREQUAL "" OR titleRu STREQUAL "")
    message(FATAL_ERROR "${COURSE}:${lineNo}: ${id} without its title in both languages")
  endif()
  if(NOT url MATCHES "^https?://[^ ]+$")
    message(FATAL_ERROR "${COURSE}:${lineNo}: '${url}' is not an address")
  endif()
  string(APPEND courseRows "    {\"${id}\", \"${rating}\",\n")
  string(APPEND courseRows "     R\"tsv(${title})tsv\",\n")
  string(APPEND courseRows "     R\"tsv(${titleRu})tsv\",\n")
  string(APPEND courseRows "     R\"tsv(${url})tsv\"},\n")
  math(EXPR courseCount "${courseCount} + 1")
endforeach()
if(courseCount EQUAL 0)
  message(FATAL_ERROR "${COURSE}: the table has no rows")
endif()

set(source "// Written by note/data/embedsources.cmake from note/data/course-sources.tsv and
// note/data/range-source-titles-ru.tsv: edit those.
#include \"note/sources.h\"

#include <array>

namespace tervox::note {

namespace {
constexpr std::array<CourseSourceRow, ${courseCount}> kCourseRows = {{
${courseRows}}};
constexpr std::array<RangeSourceTitleRow, ${ruCount}> kRangeTitleRows = {{
${ruRows}}};
} // namespace

std::span<const CourseSourceRow> CourseSourceRows() {
    return kCourseRows;
}

std::span<const RangeSourceTitleRow> RangeSourceTitlesRu() {
    return kRangeTitleRows;
}

} // namespace tervox::note
")
file(WRITE "${OUT}" "${source}")
