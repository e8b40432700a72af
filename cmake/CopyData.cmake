# Copies SOURCE into DEST when there is a SOURCE (run as a script at build time).
if(EXISTS "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DEST}")
endif()
