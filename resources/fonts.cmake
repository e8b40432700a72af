# Embeds the game's fonts in morrowick_ui: the icon font from its Debian package and the rounded
# interface font from the npm package that scripts/setup installs (Debian's Quicksand stands in when
# that is missing, so a build without npm still shows a rounded font).
set(MORROWICK_ICON_FONT /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
if(NOT EXISTS ${MORROWICK_ICON_FONT})
  message(FATAL_ERROR "The icon font is missing: install fonts-material-design-icons-iconfont (scripts/setup)")
endif()
set_source_files_properties(${MORROWICK_ICON_FONT} PROPERTIES QT_RESOURCE_ALIAS MaterialIcons-Regular.ttf)
set(font_files ${MORROWICK_ICON_FONT})

set(nunito_dir ${PROJECT_SOURCE_DIR}/tools/npm/node_modules/@fontsource/nunito/files)
set(interface_fonts)
# Every weight the interface uses, Light to Black.
foreach(weight 300 400 500 600 700 800 900)
  if(EXISTS ${nunito_dir}/nunito-latin-${weight}-normal.woff2)
    list(APPEND interface_fonts ${nunito_dir}/nunito-latin-${weight}-normal.woff2)
  endif()
endforeach()
if(NOT interface_fonts)
  message(WARNING "Nunito is missing (run scripts/setup); the interface uses Quicksand instead")
  file(GLOB interface_fonts /usr/share/fonts/truetype/quicksand/Quicksand-*.ttf)
else()
  # Embedded as plain TrueType: a compressed font is unpacked each time it is opened, and the game
  # opens each weight twice as it starts.
  find_program(MORROWICK_WOFF2_DECOMPRESS woff2_decompress)
  if(MORROWICK_WOFF2_DECOMPRESS)
    set(unpacked_fonts)
    foreach(file IN LISTS interface_fonts)
      get_filename_component(stem ${file} NAME_WE)
      set(woff2 ${CMAKE_CURRENT_BINARY_DIR}/fonts/${stem}.woff2)
      set(ttf ${CMAKE_CURRENT_BINARY_DIR}/fonts/${stem}.ttf)
      add_custom_command(OUTPUT ${ttf}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${woff2}
        COMMAND ${MORROWICK_WOFF2_DECOMPRESS} ${woff2}
        DEPENDS ${file} VERBATIM)
      list(APPEND unpacked_fonts ${ttf})
    endforeach()
    set(interface_fonts ${unpacked_fonts})
  else()
    message(WARNING "woff2_decompress is missing (run scripts/setup); the fonts are embedded compressed")
  endif()
endif()
foreach(file IN LISTS interface_fonts)
  get_filename_component(name ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS interface/${name})
endforeach()
list(APPEND font_files ${interface_fonts})

qt_add_resources(morrowick_ui morrowick_fonts PREFIX /morrowick/fonts FILES ${font_files})
