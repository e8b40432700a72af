# Shared build helpers: one library per source folder, warnings as a rule, tests with a private home.

set(MORROWICK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)

function(morrowick_warnings target)
  target_compile_options(${target} PRIVATE ${MORROWICK_WARNINGS})
  if(MORROWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
                             QT_NO_URL_CAST_FROM_STRING)
endfunction()

# morrowick_library(<folder> DEPS <libs...> SOURCES <files...>) builds src/<folder> as
# morrowick_<folder> from the files listed. The DEPS are the only folders it may include from.
function(morrowick_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  set(target morrowick_${folder})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  morrowick_warnings(${target})
endfunction()

option(MORROWICK_WERROR "Treat warnings as errors" OFF)

# The generators of the built-in pictures and sounds: no fused or reordered floating point, so that
# they make the same bytes on every build and run.
function(morrowick_generator target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -O2 -Wall -Wextra -Wpedantic)
  if(MORROWICK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(MORROWICK_SANITIZE OR MORROWICK_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# morrowick_test(<name> SOURCES <files...> LIBS <libs...>) adds a Qt Test program run by CTest on the
# offscreen platform, with its own config, cache and data homes so it never touches the user's files.
# The locale is fixed to C as well, so that "the system's language" is English in every test.
function(morrowick_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} morrowick_test_support Qt6::Test)
  morrowick_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_DATA_HOME=${home}/data;HOME=${home};LC_ALL=C.UTF-8;LANGUAGE=;QT_LOGGING_RULES=qt.multimedia*=false")
endfunction()

# morrowick_test_at_2x(<name>) runs a test program of morrowick_test once more on an offscreen screen
# of device pixel ratio 2 (tests/support/offscreen_dpr2.json), as a high-density display shows it:
# its pixel probes must read device pixels, not logical ones.
function(morrowick_test_at_2x name)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name}_at_2x)
  add_test(NAME ${name}_at_2x COMMAND ${name})
  get_test_property(${name} TIMEOUT timeout)
  set_tests_properties(${name}_at_2x PROPERTIES TIMEOUT ${timeout} ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/offscreen_dpr2.json;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_DATA_HOME=${home}/data;HOME=${home};LC_ALL=C.UTF-8;LANGUAGE=;QT_LOGGING_RULES=qt.multimedia*=false")
endfunction()

# The game's folders and the Qt modules a target links, directly or through what it links.
function(morrowick_linked target out_folders out_modules)
  set(folders "")
  set(modules "")
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^morrowick_(.+)$")
      list(APPEND folders ${CMAKE_MATCH_1})
    elseif(current MATCHES "^Qt6::(.+)$")
      list(APPEND modules Qt${CMAKE_MATCH_1})
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(links)
      foreach(link IN LISTS links)
        # Generator expressions (Qt's own private links) name nothing a source includes.
        if(NOT link MATCHES "^\\$<")
          list(APPEND pending ${link})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out_folders} ${folders} PARENT_SCOPE)
  set(${out_modules} ${modules} PARENT_SCOPE)
endfunction()

# Every library's folder includes only from what the library links: checked at each build that
# changes one of its files, so a wrong include fails the build.
function(morrowick_check_layers)
  get_target_property(qt_core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(GET qt_core_dirs 0 qt_core_dir)
  get_filename_component(qt_root ${qt_core_dir} DIRECTORY)
  set(checks "")
  foreach(folder IN ITEMS ${ARGN})
    morrowick_linked(morrowick_${folder} folders modules)
    # Passed as one argument each: a list's ";" would split the command.
    string(REPLACE ";" "," folders "${folders}")
    string(REPLACE ";" "," modules "${modules}")
    set(stamp ${CMAKE_BINARY_DIR}/layers/${folder}.checked)
    get_target_property(sources morrowick_${folder} SOURCES)
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/src/${folder}/)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/src/${folder} "-DALLOWED=${folders}"
              "-DQT_ALLOWED=${modules}" -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DQT_ROOT=${qt_root} -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      COMMENT "Checking the includes of src/${folder}")
    list(APPEND checks ${stamp})
  endforeach()
  add_custom_target(morrowick_layers ALL DEPENDS ${checks})
  set(MORROWICK_QT_INCLUDE_ROOT ${qt_root} PARENT_SCOPE)
endfunction()
