# Writes OUTPUT, a header with the version and the commit the build was made from, at every build;
# the file is only rewritten when a value changed, so an unchanged commit rebuilds nothing.
# Called as: cmake -DSOURCE_DIR=... -DVERSION=... -DOUTPUT=... -P version.cmake
execute_process(
  COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12 --exclude=*
  OUTPUT_VARIABLE VARN_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR VARN_COMMIT STREQUAL "")
  set(VARN_COMMIT "unknown")
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
// Made by cmake/version.cmake at build time.
#pragma once
#define VARN_VERSION "@VERSION@"
#define VARN_COMMIT "@VARN_COMMIT@"
]] @ONLY)
