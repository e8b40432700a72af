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
foreach(weight 200 300 400 500 600 700 800 900)
  if(EXISTS ${nunito_dir}/nunito-latin-${weight}-normal.woff2)
    list(APPEND interface_fonts ${nunito_dir}/nunito-latin-${weight}-normal.woff2)
  endif()
endforeach()
if(NOT interface_fonts)
  message(WARNING "Nunito is missing (run scripts/setup); the interface uses Quicksand instead")
  file(GLOB interface_fonts /usr/share/fonts/truetype/quicksand/Quicksand-*.ttf)
endif()
foreach(file IN LISTS interface_fonts)
  get_filename_component(name ${file} NAME)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS interface/${name})
endforeach()
list(APPEND font_files ${interface_fonts})

qt_add_resources(morrowick_ui morrowick_fonts PREFIX /morrowick/fonts FILES ${font_files})
