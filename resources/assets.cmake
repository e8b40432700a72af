# The game's built-in assets in the data folder: the pictures, sounds and music made by the
# generators in tools/, and the facet table of the pictures.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)

set(facets ${MORROWICK_DATA_DIR}/bundled_facets.json)
add_custom_command(OUTPUT ${facets}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/bundled_facets.json ${facets}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bundled_facets.json
  COMMENT "Copying bundled_facets.json")
add_custom_target(morrowick_facets ALL DEPENDS ${facets})
add_dependencies(morrowick_assets morrowick_facets)
