cmake_minimum_required(VERSION 3.25)
# Checks that includes point the way the layers allow:
#
#   cmake -DROOT=<source tree> -P cmake/CheckIncludes.cmake
#
# - Platform libraries include only the platform libraries below them
#   (Jet and Desktop nothing; Vb the engine; Controls and NvtLib the engine, Vb
#   and Desktop) and never the program.
# - The program's core includes only the platform, its console part
#   (core/console: the installation settings, the session's values, the version)
#   and the replication library; the console part includes only the console
#   platform (Jet, Vb); the shell the platform, the core and the replication
#   library; an area the same, never the shell or another area.
# - The replication library (Src/Replication, shared by the program's
#   synchronisation and the Replica tool) includes only the platform and the
#   core's console part.
# - The tools include only the platform, the core's console part and the
#   replication library.
# Includes are written by file name ("Rights.h"): each name is looked up among
# the headers of Src/ (a header beside the including file wins). Generated
# headers (ui_*.h) are not in the tree and are not checked. Ends with an error
# that lists every wrong include.
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckIncludes.cmake")
endif()

# The layer a file of Src/ belongs to: "Platform/Jet", "core", "core/console",
# "shell", an area's folder name, "program" (the files beside the areas),
# "Replication", "Tools/<name>".
function(layer_of path out)
  file(RELATIVE_PATH rel ${ROOT}/Src ${path})
  string(REPLACE "/" ";" parts "${rel}")
  list(LENGTH parts n)
  list(GET parts 0 top)
  set(layer "")
  if(top STREQUAL "Platform" AND n GREATER 2)
    list(GET parts 1 lib)
    set(layer "Platform/${lib}")
  elseif(top STREQUAL "Exe" AND n GREATER 4 AND rel MATCHES "^Exe/[^/]+/core/console/")
    set(layer "core/console")
  elseif(top STREQUAL "Exe" AND n GREATER 3)
    list(GET parts 2 area)
    set(layer "${area}")
  elseif(top STREQUAL "Replication")
    set(layer "Replication")
  elseif(top STREQUAL "Exe")
    set(layer "program")
  elseif(top STREQUAL "Tools" AND n GREATER 2)
    list(GET parts 1 tool)
    set(layer "Tools/${tool}")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Whether a file of layer `from` may include a header of layer `to`.
function(allowed from to out)
  set(ok FALSE)
  set(platform "Platform/Jet;Platform/Vb;Platform/Desktop;Platform/Controls;Platform/NvtLib")
  if(from STREQUAL to OR from STREQUAL "program")
    set(ok TRUE)
  elseif(from STREQUAL "Platform/Vb")
    if(to STREQUAL "Platform/Jet")
      set(ok TRUE)
    endif()
  elseif(from STREQUAL "Platform/Controls" OR from STREQUAL "Platform/NvtLib")
    if(to MATCHES "^Platform/(Jet|Vb|Desktop)$")
      set(ok TRUE)
    endif()
  elseif(from MATCHES "^Platform/")
    # Jet and Desktop stand on nothing of ours.
  elseif(from STREQUAL "core/console")
    if(to MATCHES "^Platform/(Jet|Vb)$")
      set(ok TRUE)
    endif()
  elseif(from MATCHES "^Tools/" OR from STREQUAL "Replication")
    if(to IN_LIST platform OR to STREQUAL "core/console" OR to STREQUAL "Replication")
      set(ok TRUE)
    endif()
  elseif(from STREQUAL "core")
    if(to IN_LIST platform OR to STREQUAL "core/console" OR to STREQUAL "Replication")
      set(ok TRUE)
    endif()
  else()
    # The shell and every area: the platform, the core and the replication library.
    if(to IN_LIST platform OR to MATCHES "^core(/console)?$" OR to STREQUAL "Replication")
      set(ok TRUE)
    endif()
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE headers ${ROOT}/Src/*.h)
file(GLOB_RECURSE sources ${ROOT}/Src/*.h ${ROOT}/Src/*.cpp)

# Header name -> the layers that hold a header of that name.
set(names)
foreach(h IN LISTS headers)
  get_filename_component(name ${h} NAME)
  layer_of(${h} layer)
  string(MAKE_C_IDENTIFIER "${name}" id)
  list(APPEND layers_${id} ${layer})
endforeach()

set(wrong)
foreach(src IN LISTS sources)
  layer_of(${src} from)
  get_filename_component(dir ${src} DIRECTORY)
  file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" inc "${line}")
    if(EXISTS ${dir}/${inc})
      continue()
    endif()
    get_filename_component(name ${inc} NAME)
    string(MAKE_C_IDENTIFIER "${name}" id)
    if(NOT DEFINED layers_${id})
      continue()
    endif()
    set(any_ok FALSE)
    foreach(to IN LISTS layers_${id})
      allowed("${from}" "${to}" ok)
      if(ok)
        set(any_ok TRUE)
      endif()
    endforeach()
    if(NOT any_ok)
      file(RELATIVE_PATH rel ${ROOT} ${src})
      list(JOIN layers_${id} ", " where)
      list(APPEND wrong "${rel} (${from}) includes \"${inc}\" of ${where}")
    endif()
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "Includes follow the layers.")
