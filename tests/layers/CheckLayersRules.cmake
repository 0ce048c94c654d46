# The layer check on a small tree (tests/data/layers) that breaks each rule once beside includes
# that keep them: it must fail and name exactly these faults, no more and no fewer.
#   cmake -DROOT=<checkout> -P tests/layers/CheckLayersRules.cmake
set(expected
  "src/glimmerfolds/Stray.cpp: on no library's list in cmake/Layers.cmake"
  "src/gdx/core/Upward.cpp: gdx_core includes \"gdx/graphics/Batch.hpp\" of gdx (it may include nothing but itself)"
  "src/gdx/core/Upward.cpp: gdx_core includes <SDL.h> of gdx (it may include nothing but itself)"
  "src/tarvox/extra/Headless.cpp: tarvox_core includes \"tarvox/extra/Animation.hpp\" of tarvox (it may include gdx_core)"
  "src/tarvox/app/RawGl.cpp: tarvox includes <GL/gl.h>, which only gdx may include"
  "src/tarvox/app/RawGl.cpp: tarvox includes \"gdx/graphics/GL.hpp\", which only gdx may include"
  "src/tarvox/app/RawGl.cpp: tarvox includes \"KORVEL2/Widget.hpp\" of KORVEL2 (it may include tarvox_core, gdx, gdx_core)"
  "src/glimmerfolds/boards/Board.cpp: glimmerfolds_model includes \"gdx/scenes/scene2d/Actor.hpp\" of gdx (it may include tarvox_core, gdx_core)"
  "src/glimmerfolds/boards/Board.cpp: glimmerfolds_model includes \"glimmerfolds/boards/views/HexagonView.hpp\" of glimmerfolds (it may include tarvox_core, gdx_core)"
  "src/glimmerfolds/boards/Board.cpp: includes \"Local.hpp\", which is no file under src/")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT}/tests/data/layers -P ${ROOT}/cmake/CheckLayers.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree that breaks the layers:\n${out}${err}")
endif()
string(REPLACE "\n" ";" lines "${err}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES "^src/")
    list(APPEND found "${line}")
  endif()
endforeach()
list(SORT expected)
list(SORT found)
if(NOT found STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN found "\n  " got)
  message(FATAL_ERROR "the layer check named other faults than the tree has.\nexpected:\n  ${want}\nfound:\n  ${got}")
endif()
list(LENGTH found n)
message(STATUS "layer check: the ${n} planted faults found, nothing else")
