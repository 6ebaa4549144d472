# `make package`: a Debian package of the installed layout (programs in /usr/bin, the
# sound track in /usr/share/tervox, menu entry, icons, AppStream metadata, manual
# pages, and the changelog and copyright file every Debian package carries). Its
# version is the project's with the Debian revision of packaging/changelog; its
# dependencies are read from the programs' libraries by dpkg-shlibdeps, so they
# follow whatever Qt the build linked.
set(tervox_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(tervox_packaging_out ${CMAKE_BINARY_DIR}/packaging)

# The latest entry of the Debian changelog gives the package its revision (0.85-1,
# 0.85-2 for a change to the packaging alone, 0.86-1 ...) and the manual pages their
# date, so that a rebuild of the same sources gives the same pages.
file(READ ${tervox_packaging}/changelog tervox_changelog)
if(NOT tervox_changelog MATCHES "^tervox \\(([^) ]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for tervox")
endif()
set(tervox_changelog_version ${CMAKE_MATCH_1})
string(REPLACE "." "\\." tervox_version_pattern "${PROJECT_VERSION}")
if(tervox_changelog_version MATCHES "^${tervox_version_pattern}-([0-9A-Za-z.+~]+)$")
  set(TERVOX_DEBIAN_REVISION ${CMAKE_MATCH_1})
else()
  # The package check fails on this too: its changelog must describe it.
  message(WARNING "packaging/changelog: the latest entry is ${tervox_changelog_version}, "
    "the program is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}-1")
  set(TERVOX_DEBIAN_REVISION 1)
endif()
set(TERVOX_PACKAGE_VERSION ${PROJECT_VERSION}-${TERVOX_DEBIAN_REVISION})
# The entry's trailer: " -- Name <address>  Sun, 13 Dec 2026 06:10:00 +0000".
if(NOT tervox_changelog MATCHES "\n -- [^\n]+>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "packaging/changelog: no date in the latest entry's trailer")
endif()
set(tervox_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND tervox_months ${CMAKE_MATCH_2} tervox_month)
math(EXPR tervox_month "${tervox_month} + 1")
set(tervox_day ${CMAKE_MATCH_1})
string(LENGTH "${tervox_day}" tervox_day_digits)
if(tervox_day_digits EQUAL 1)
  set(tervox_day 0${tervox_day})
endif()
if(tervox_month LESS 10)
  set(tervox_month 0${tervox_month})
endif()
set(TERVOX_RELEASE_DATE ${CMAKE_MATCH_3}-${tervox_month}-${tervox_day})

# Compressed as Debian wants its documentation: gzip at its best, without the
# original name and time stamp, so the package's bytes do not depend on the build.
function(tervox_gzip input output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${input} ${output}
    DEPENDS ${input}
    VERBATIM)
endfunction()

# The manual pages: tervox's written by hand, tervox-calc's made from its --help on
# every build, so it says what the program says.
configure_file(${tervox_packaging}/tervox.1.in ${tervox_packaging_out}/tervox.1 @ONLY)
# The Debian changelog is packaging/changelog, installed under the name Debian gives
# the changelog of a package that has its own version beside the program's.
configure_file(${tervox_packaging}/changelog ${tervox_packaging_out}/changelog COPYONLY)
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(OUTPUT ${tervox_packaging_out}/tervox-calc.1
  COMMAND ${PYTHON3} ${tervox_packaging}/helptoman.py $<TARGET_FILE:tervox-calc>
    --name tervox-calc
    --summary "thermal calculation of a four-stroke engine, on the command line"
    --source "Tervox Engine calc ${PROJECT_VERSION}"
    --date ${TERVOX_RELEASE_DATE}
    --see-also "tervox(1)"
    --output ${tervox_packaging_out}/tervox-calc.1
  DEPENDS tervox-calc ${tervox_packaging}/helptoman.py
  VERBATIM)
set(tervox_documentation)
foreach(file tervox.1 tervox-calc.1 changelog)
  tervox_gzip(${tervox_packaging_out}/${file} ${tervox_packaging_out}/${file}.gz)
  list(APPEND tervox_documentation ${tervox_packaging_out}/${file}.gz)
endforeach()
add_custom_target(tervox_documentation ALL DEPENDS ${tervox_documentation})

install(FILES ${tervox_packaging_out}/tervox.1.gz ${tervox_packaging_out}/tervox-calc.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${tervox_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tervox)
install(FILES ${tervox_packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tervox
  RENAME changelog.Debian.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TERVOX_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "Tervox")
# The project has no mail address of its own. Rather than make up one that looks
# real (and may well belong to someone), the maintainer's address is in the top-level
# domain .invalid, which RFC 2606 and RFC 6761 reserve for names that can never
# exist: anyone reading it sees that it reaches nobody. Debian's lintian accepts it,
# as it checks the form of the host (a domain, unlike "localhost"), not the domain's
# existence. Replace it with the project's real address once there is one (here and
# in packaging/changelog).
set(CPACK_PACKAGE_CONTACT "Tervox developers <tervox@tervox.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thermal calculation of a four-stroke engine")
# Debian's extended description: lines of at most 80 characters (CPack indents each
# by one space), paragraphs apart by an empty line (written as " .").
set(CPACK_PACKAGE_DESCRIPTION [=[
Tervox Engine calc is a desktop calculator for the thermal (working-cycle)
calculation of a four-stroke gasoline or diesel engine at its rated point.
From 26 parameters and the engine type it computes the fresh charge, gas
exchange, compression, expansion, indicated and effective figures and the
cylinder size, and writes every input and result to a report.

Beyond the hand calculation it draws the indicator diagram of a run,
estimates the state at the end of combustion, writes calculation notes
(PDF, ODT, HTML) and runs design studies over ranges of inputs. The package
also holds tervox-calc, the same calculation on the command line, with CSV,
JSON and spreadsheet output for scripts.
]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tervox_<version>-<revision>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Only the project's own files: no headers or libraries of the libraries it builds.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
