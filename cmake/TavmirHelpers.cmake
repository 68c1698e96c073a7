# Shared target helpers: every library, program and test gets the same flags,
# the same precompiled headers and (for tests) the same headless environment.
include(GoogleTest)

set(TAVMIR_PCH_HEADER ${CMAKE_CURRENT_LIST_DIR}/tavmir_pch.h)

function(_tavmir_common target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
  target_precompile_headers(${target} PRIVATE ${TAVMIR_PCH_HEADER})
endfunction()

# tavmir_add_library(Name SOURCES ... LINKS ...)
function(tavmir_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _tavmir_common(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# tavmir_add_executable(Name SOURCES ... LINKS ...)
function(tavmir_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _tavmir_common(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# tavmir_add_test(Name SOURCES ... LINKS ...)
# Tests run headless (offscreen Qt platform); TestSupport finds the built
# template databases, the programs and the source tree.
function(tavmir_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _tavmir_common(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} TavmirTestSupport GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} tavmir_templates)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
