# Compiles the tables of one language into one: cmake -DLRELEASE=... -DQM=... -DTABLES="a.ts;b.ts" -P.
# A text with the same meaning in two areas is in both of their tables, translated alike (the text
# table test holds them to that), so lrelease's note that it keeps one of them is left out.
execute_process(COMMAND ${LRELEASE} -silent ${TABLES} -qm ${QM}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REGEX REPLACE "Warning: dropping duplicate messages in '[^']*'\n?([(]try -verbose for more info[)][.]\n?)?" "" errors "${errors}${output}")
if(NOT errors STREQUAL "")
  message(WARNING "${errors}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lrelease failed for ${QM}")
endif()
