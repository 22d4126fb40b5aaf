# The layer check run on planted/, a tree with one upward include, one include between
# folders side by side and a folder outside the order: it must fail naming exactly those.
#   cmake -DCHECK=<check_engine_layers.cmake> -DPLANTED_DIR=<planted> -P check_catches_planted.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DENGINE_DIR=${PLANTED_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed the planted tree:\n${output}")
endif()
foreach(expected IN ITEMS
        "core/uses_app.h: #include \"app/engine.h\" (app/ is not below core/)"
        "archive/uses_settings.cpp: #include \"settings/ini_file.h\" (settings/ is not below archive/)"
        "tools/ has no place in the layer order")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check did not report ${expected}:\n${output}")
  endif()
endforeach()
string(FIND "${output}" "stats/uses_below.h" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "The layer check reported allowed includes:\n${output}")
endif()
