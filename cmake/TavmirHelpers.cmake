# Shared target helpers: every library, program and test gets the same flags,
# one of a few shared precompiled headers and (for tests) the same headless
# environment.
#
#   tavmir_add_library(TavmirCustomers
#     SOURCES kundeform.cpp kundeform.ui ...
#     PUBLIC_LINKS TavmirCore      # what the library's own headers include
#     LINKS TavmirControls)        # what only its sources use (the default)
#   tavmir_add_executable(Tavmir SOURCES main.cpp LINKS ...)
#   tavmir_add_area(TavmirCustomers SOURCES kundeform.cpp ...)   # an area of the program
#   tavmir_add_tool(jetsql LIBRARY TavmirJetSqlShell SOURCES ... MAIN main.cpp LINKS ...)
#   tavmir_add_test(CustomerTests SOURCES ... LINKS ...)
#
# Moc and uic run only on targets that have something for them (a Q_OBJECT,
# Q_GADGET or Q_NAMESPACE in a listed source or in a header beside it, or a
# .ui file). Tests are labelled with the folders of their path below tests/, so
# `ctest -L customers` runs the customer tests.
include(GoogleTest)

set(TAVMIR_PCH_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TAVMIR_FLAGS -Wall -Wextra -Wshadow -Werror -pthread)
# The Qt modules (and test libraries) every target of a kind links.
set(TAVMIR_QT_console Qt6::Core)
set(TAVMIR_QT_widgets Qt6::Core Qt6::Gui Qt6::Widgets)
set(TAVMIR_QT_tests Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest GTest::gmock)

# The shared precompiled headers: made once by three small targets and reused
# by every other target of the same kind. GCC takes a precompiled header only
# where the compiler options and the macros it depends on are the same, so
# every target of a kind links the same Qt modules and every target is built
# with -pthread (what the desktop libraries' flags bring). The programs are one
# or two files each and use none.
function(_tavmir_make_pch_targets)
  if(TARGET tavmir_pch_console)
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/tavmir_pch_stub.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Carries a shared precompiled header.\nint main() { return 0; }\n")
  add_library(tavmir_pch_console STATIC ${stub})
  add_library(tavmir_pch_widgets STATIC ${stub})
  add_executable(tavmir_pch_tests ${stub})
  foreach(kind console widgets tests)
    target_compile_options(tavmir_pch_${kind} PRIVATE ${TAVMIR_FLAGS})
    target_precompile_headers(tavmir_pch_${kind} PRIVATE ${TAVMIR_PCH_DIR}/tavmir_pch_${kind}.h)
    target_link_libraries(tavmir_pch_${kind} PRIVATE ${TAVMIR_QT_${kind}})
  endforeach()
  target_include_directories(tavmir_pch_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
endfunction()
_tavmir_make_pch_targets()

# Refuses keywords the helpers do not know (a typo would otherwise be taken as
# a source file).
function(_tavmir_refuse_unknown target)
  if(ARGN)
    message(FATAL_ERROR "${target}: unknown arguments: ${ARGN}")
  endif()
endfunction()

# AUTOMOC and AUTOUIC where the target has something for them.
function(_tavmir_qt_tools target)
  set(moc OFF)
  set(uic OFF)
  set(candidates)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs ${src} ABSOLUTE)
    if(abs MATCHES "\\.ui$")
      set(uic ON)
    elseif(abs MATCHES "\\.(cpp|h)$")
      list(APPEND candidates ${abs})
      get_filename_component(dir ${abs} DIRECTORY)
      get_filename_component(stem ${abs} NAME_WE)
      if(EXISTS ${dir}/${stem}.h)
        list(APPEND candidates ${dir}/${stem}.h)
      endif()
    endif()
  endforeach()
  foreach(file IN LISTS candidates)
    if(NOT moc)
      file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(hits)
        set(moc ON)
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${moc} AUTOUIC ${uic})
endfunction()

function(_tavmir_common target kind)
  if(kind STREQUAL "TRUE")
    set(kind console)
  elseif(kind STREQUAL "FALSE")
    set(kind widgets)
  endif()
  target_compile_options(${target} PRIVATE ${TAVMIR_FLAGS})
  target_link_options(${target} PRIVATE -pthread)
  if(NOT kind STREQUAL "none")
    target_precompile_headers(${target} REUSE_FROM tavmir_pch_${kind})
    target_link_libraries(${target} PRIVATE ${TAVMIR_QT_${kind}})
  endif()
  _tavmir_qt_tools(${target} ${ARGN})
endfunction()

# tavmir_add_library(Name [CONSOLE] SOURCES ... [PUBLIC_LINKS ...] [LINKS ...])
# CONSOLE: the target uses no Qt GUI module (the console header serves it).
function(tavmir_add_library name)
  cmake_parse_arguments(ARG "CONSOLE" "" "SOURCES;LINKS;PUBLIC_LINKS" ${ARGN})
  _tavmir_refuse_unknown(${name} ${ARG_UNPARSED_ARGUMENTS})
  add_library(${name} STATIC ${ARG_SOURCES})
  _tavmir_common(${name} ${ARG_CONSOLE} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_LINKS})
endfunction()

# tavmir_add_executable(Name SOURCES ... LINKS ...)
function(tavmir_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  _tavmir_refuse_unknown(${name} ${ARG_UNPARSED_ARGUMENTS})
  add_executable(${name} ${ARG_SOURCES})
  _tavmir_common(${name} none ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# Refuses links to libraries of ours that a target of the given kind may not use
# (`allowed`: the libraries of ours it may link; a library of ours is a target
# whose name begins with "Tavmir").
function(_tavmir_refuse_links target what allowed)
  foreach(link IN LISTS ARGN)
    if(link MATCHES "^Tavmir" AND NOT link IN_LIST allowed)
      message(FATAL_ERROR "${target}: ${what} may not link ${link}")
    endif()
  endforeach()
endfunction()

# The libraries of ours beneath the areas and the tools.
set(TAVMIR_PLATFORM_LIBRARIES TavmirJet TavmirVb TavmirDesktop TavmirControls TavmirNvtLib)

# tavmir_add_area(TavmirName SOURCES ... [LINKS ...])
# One area of the program (Src/Exe/Tavmir/<area>): a library on the platform and
# the core, and on nothing of another area or the shell (LINKS adds what else its
# sources need; a library of ours there stops the configuration). The program
# and the tests that start it link every area: tavmir_areas(<variable>).
function(tavmir_add_area name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  _tavmir_refuse_unknown(${name} ${ARG_UNPARSED_ARGUMENTS})
  _tavmir_refuse_links(${name} "an area" "${TAVMIR_PLATFORM_LIBRARIES};TavmirCore;TavmirCoreConsole;TavmirReplication"
    ${ARG_LINKS})
  tavmir_add_library(${name}
    SOURCES ${ARG_SOURCES}
    PUBLIC_LINKS TavmirCore TavmirDesktop TavmirControls Qt6::Widgets
    LINKS TavmirNvtLib TavmirJet ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY TAVMIR_AREAS ${name})
endfunction()

# The area libraries made so far, in the order they were added.
function(tavmir_areas out)
  get_property(areas GLOBAL PROPERTY TAVMIR_AREAS)
  set(${out} ${areas} PARENT_SCOPE)
endfunction()

# tavmir_add_tool(name [CONSOLE] [LIBRARY TavmirName SOURCES ...] MAIN main.cpp LINKS ...)
# One program of Src/Tools/<name>: its code (SOURCES) in a library of its own that
# its tests link (LIBRARY names it; CONSOLE: without the Qt GUI modules), and the
# executable bin/<name> of MAIN with that library. A tool links the platform, the
# core's console part and the replication library, never the program's GUI part:
# another library of ours in LINKS stops the configuration.
function(tavmir_add_tool name)
  cmake_parse_arguments(ARG "CONSOLE" "LIBRARY;MAIN" "SOURCES;LINKS" ${ARGN})
  _tavmir_refuse_unknown(${name} ${ARG_UNPARSED_ARGUMENTS})
  if(NOT ARG_MAIN)
    message(FATAL_ERROR "${name}: a tool needs MAIN")
  endif()
  if(ARG_SOURCES AND NOT ARG_LIBRARY)
    message(FATAL_ERROR "${name}: SOURCES go into a library; name it with LIBRARY")
  endif()
  _tavmir_refuse_links(${name} "a tool" "${TAVMIR_PLATFORM_LIBRARIES};TavmirCoreConsole;TavmirReplication"
    ${ARG_LINKS})
  set(own)
  if(ARG_LIBRARY)
    set(console)
    if(ARG_CONSOLE)
      set(console CONSOLE)
    endif()
    tavmir_add_library(${ARG_LIBRARY} ${console} SOURCES ${ARG_SOURCES} LINKS ${ARG_LINKS})
    set(own ${ARG_LIBRARY})
  endif()
  tavmir_add_executable(${name} SOURCES ${ARG_MAIN} LINKS ${own} ${ARG_LINKS})
endfunction()

# tavmir_add_test(Name SOURCES ... LINKS ... [PLATFORM offscreen:...])
# Tests run headless (offscreen Qt platform; PLATFORM gives the platform with its
# options, such as a screen of another size); TestSupport finds the built
# template databases, the programs and the source tree.
function(tavmir_add_test name)
  cmake_parse_arguments(ARG "" "PLATFORM" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  _tavmir_refuse_unknown(${name} ${ARG_UNPARSED_ARGUMENTS})
  add_executable(${name} ${ARG_SOURCES})
  _tavmir_common(${name} tests ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} TavmirTestSupport)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} tavmir_templates)
  # One label, the folder below tests/ ("Exe/Tavmir/core/bound"): ctest -L takes a
  # regular expression, so `ctest -L core` and `ctest -L Exe` both find these.
  file(RELATIVE_PATH labels ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}" LABELS "${labels}")
endfunction()
