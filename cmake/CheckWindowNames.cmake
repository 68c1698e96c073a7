cmake_minimum_required(VERSION 3.25)
# Checks that no area, the shell or the core names another area's window in a
# string literal outside the places docs/ARCHITECTURE.md lists:
#
#   cmake -DROOT=<source tree> -P cmake/CheckWindowNames.cmake
#
# - The windows of an area are the names its sources register
#   (FormRegistry::Register(QStringLiteral("<name>"), ...)); the windows of the
#   areas not built yet are the rows {"<name>", "<area>"} of
#   Src/Exe/Tavmir/core/areas/NotBuiltYet.cpp.
# - Every source of Src/Exe/Tavmir/<layer>/ (not core/areas, whose default faces
#   are where those names live until their areas come, and not the program's own
#   files) is searched, outside its comments, for such a name of another area as
#   text (QStringLiteral("<name>")) or as the first argument of a call of
#   FormCalls::, FormRegistry:: or AreaCalls::. The core's own windows are
#   everyone's.
# - The places that keep names as data are the rows of the table between
#   "<!-- string-calls: begin -->" and "<!-- string-calls: end -->" in
#   docs/ARCHITECTURE.md: the first cell names the file (`shell/JumpBlock.cpp`),
#   the second the windows it may name (`kundeform` `kontaktk`, or `*` for any).
# Ends with an error that lists every other such name.
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckWindowNames.cmake")
endif()

set(program ${ROOT}/Src/Exe/Tavmir)

# The layer of a file below Src/Exe/Tavmir: its first folder ("" for the program's own files).
function(layer_of path out)
  file(RELATIVE_PATH rel ${program} ${path})
  string(REPLACE "/" ";" parts "${rel}")
  list(LENGTH parts n)
  set(layer "")
  if(n GREATER 1)
    list(GET parts 0 layer)
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${program}/*.cpp ${program}/*.h)

# Window name -> owning layer.
set(windows)
foreach(src IN LISTS sources)
  file(STRINGS ${src} lines REGEX "FormRegistry::Register\\(QStringLiteral\\(\"[A-Za-z0-9_]+\"\\)")
  if(NOT lines)
    continue()
  endif()
  layer_of(${src} layer)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*FormRegistry::Register\\(QStringLiteral\\(\"([A-Za-z0-9_]+)\"\\).*" "\\1" name "${line}")
    list(APPEND windows ${name})
    set(owner_${name} ${layer})
  endforeach()
endforeach()
set(pending_file ${program}/core/areas/NotBuiltYet.cpp)
if(EXISTS ${pending_file})
  file(STRINGS ${pending_file} lines REGEX "^[ \t]*\\{\"[A-Za-z0-9_]+\", \"[a-z]+\"\\},")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*\\{\"([A-Za-z0-9_]+)\", \"([a-z]+)\"\\},.*" "\\1;\\2" row "${line}")
    list(GET row 0 name)
    list(GET row 1 area)
    list(APPEND windows ${name})
    set(owner_${name} ${area})
  endforeach()
endif()

# The documented places: file -> the names it may hold.
set(docs ${ROOT}/docs/ARCHITECTURE.md)
set(in_table FALSE)
if(EXISTS ${docs})
  file(STRINGS ${docs} doc_lines)
  foreach(line IN LISTS doc_lines)
    if(line MATCHES "<!-- string-calls: begin -->")
      set(in_table TRUE)
    elseif(line MATCHES "<!-- string-calls: end -->")
      set(in_table FALSE)
    elseif(in_table AND line MATCHES "^\\| `([^`]+)` \\|([^|]*)\\|")
      set(file_cell "${CMAKE_MATCH_1}")
      set(names_cell "${CMAKE_MATCH_2}")
      string(REGEX MATCHALL "`[^`]+`" names "${names_cell}")
      string(REPLACE "`" "" names "${names}")
      string(MAKE_C_IDENTIFIER "${file_cell}" id)
      list(APPEND allowed_${id} ${names})
    endif()
  endforeach()
endif()

set(wrong)
foreach(src IN LISTS sources)
  layer_of(${src} from)
  file(RELATIVE_PATH rel ${program} ${src})
  if(from STREQUAL "" OR rel MATCHES "^core/areas/")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${rel}" id)
  file(READ ${src} text)
  # Comments name windows freely.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  # A name as text (QStringLiteral), or as the first argument of a call of the registry or the form calls.
  string(REGEX MATCHALL "QStringLiteral\\(\"[A-Za-z_][A-Za-z0-9_]*\"\\)" literals "${text}")
  string(REGEX MATCHALL "(FormCalls|FormRegistry|AreaCalls)::[A-Za-z]+\\(\"[A-Za-z_][A-Za-z0-9_]*\"" calls "${text}")
  list(APPEND literals ${calls})
  list(REMOVE_DUPLICATES literals)
  foreach(literal IN LISTS literals)
    string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\".*" "\\1" name "${literal}")
    # The core's own windows are everyone's.
    if(NOT DEFINED owner_${name} OR owner_${name} STREQUAL from OR owner_${name} STREQUAL "core")
      continue()
    endif()
    if("*" IN_LIST allowed_${id} OR name IN_LIST allowed_${id})
      continue()
    endif()
    list(APPEND wrong "${rel} (${from}) names \"${name}\" of ${owner_${name}}")
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "Window names of other areas outside the documented places:\n  ${text}")
endif()
message(STATUS "Window names stay in their areas and the documented places.")
