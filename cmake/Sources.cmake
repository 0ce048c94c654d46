# Collects the sources of one library from a glob; new files are picked up on the next build.
function(glimmer_sources out pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pattern})
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
