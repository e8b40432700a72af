# What a Linux player installs: the AppStream component, the licences, and the Debian package that
# `cpack -G DEB` makes from the build (scripts/package does it all, screenshots included).

# The software centre's entry.
set(MORROWICK_METAINFO ${CMAKE_BINARY_DIR}/metainfo/app.morrowick.Morrowick.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/resources/app.morrowick.Morrowick.metainfo.xml.in ${MORROWICK_METAINFO} @ONLY)
install(FILES ${MORROWICK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licences of the game and of the fonts it embeds.
install(FILES ${PROJECT_SOURCE_DIR}/resources/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morrowick)

# The screenshots the component shows, made by the screenshot tests into build/screenshots
# (scripts/package); a plain install goes without them.
install(FILES ${CMAKE_BINARY_DIR}/screenshots/gallery.png ${CMAKE_BINARY_DIR}/screenshots/puzzle.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/morrowick/screenshots OPTIONAL)

set(CPACK_PACKAGE_NAME morrowick)
set(CPACK_PACKAGE_VENDOR "The Morrowick developers")
set(CPACK_PACKAGE_CONTACT "The Morrowick developers <games@morrowick.app>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${MORROWICK_HOME_PAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jigsaw puzzles from pictures and your own photos")
set(CPACK_PACKAGE_DESCRIPTION "Pick one of 27 pictures, a picture from the daily feed or one of your own
photos, choose from 12 to 1000 pieces, and build it on a board from a tray or on a table around the
board, with turning pieces, hints, a helping bot, a daily puzzle and streaks, stars, ranks and awards,
music, eight interface languages and five table looks. Everything is saved as it is played.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # morrowick_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links, as dpkg-shlibdeps finds them, and what it loads at run time besides: the
# image formats of own photos, the sound framework's plugins (the music is AAC) and the CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
