# Runs the include check over a source of a library that links only platform, Qt Core and Qt Gui,
# and checks what it reports.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${FIXTURE} -DALLOWED=platform -DQT_ALLOWED=QtCore,QtGui
                        -DSOURCE_ROOT=${SOURCE_ROOT} -DQT_ROOT=${QT_ROOT} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the check passed a folder with wrong includes")
endif()
# Reported: a game folder the library does not link, Qt Widgets by header name and by module path.
foreach(wrong IN ITEMS [[#include "app/home_view.h"]] [[#include <QWidget>]] [[#include <QtWidgets/QLabel>]])
  string(FIND "${output}" "card.cpp: ${wrong}" at)
  if(at EQUAL -1)
    list(APPEND failures "not reported: ${wrong}")
  endif()
endforeach()
# Not reported: a linked folder, the folder's own header, linked Qt modules, the standard library.
foreach(right IN ITEMS [[#include "platform/json.h"]] [[#include "own_header.h"]] [[#include <QImage>]]
                       [[#include <QString>]] [[#include <vector>]])
  string(FIND "${output}" "card.cpp: ${right}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "reported though allowed: ${right}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}\nThe check said:\n${output}")
endif()
