# Checks the layers of the engine: a file in src/engine/<folder>/ may include headers of its
# own folder and of the folders below it, never of a folder above it or beside it.
#   cmake -DENGINE_DIR=<path to src/engine> -P check_engine_layers.cmake
# Fails naming every file and include that breaks the order, and every folder that has no
# place in it.

# Lowest first; the folders of one entry sit side by side and use none of each other.
set(LAYERS core support "archive settings" net "stats export" graphs "combs stakes systems" "scenario fullset views" catalog "app update" perf)

if(NOT ENGINE_DIR OR NOT IS_DIRECTORY "${ENGINE_DIR}")
  message(FATAL_ERROR "ENGINE_DIR must name the engine's source folder")
endif()
file(REAL_PATH "${ENGINE_DIR}" ENGINE_DIR)

set(level 0)
foreach(layer IN LISTS LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(LEVEL_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

set(failures "")
file(GLOB entries RELATIVE "${ENGINE_DIR}" "${ENGINE_DIR}/*")
list(SORT entries)
foreach(folder IN LISTS entries)
  if(NOT IS_DIRECTORY "${ENGINE_DIR}/${folder}")
    continue()
  endif()
  if(NOT DEFINED LEVEL_${folder})
    string(APPEND failures "\n  ${folder}/ has no place in the layer order")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ENGINE_DIR}" "${ENGINE_DIR}/${folder}/*.h"
       "${ENGINE_DIR}/${folder}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${ENGINE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" used "${header}")
      # A folder that is not part of the engine is not the engine's business here.
      if(used STREQUAL folder OR NOT DEFINED LEVEL_${used})
        continue()
      endif()
      if(LEVEL_${used} GREATER_EQUAL LEVEL_${folder})
        string(APPEND failures "\n  ${source}: #include \"${header}\" (${used}/ is not below ${folder}/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "The engine's layers are broken:${failures}")
endif()
