# Writes the installed desktop entry: Exec names the installed program, quoted only where the Desktop
# Entry rules ask for it (xdg-open's generic handler does not understand quotes).
#   SCRIVO_DESKTOP_TEMPLATE, SCRIVO_DESKTOP_OUTPUT set by the caller; CMAKE_INSTALL_PREFIX by cmake --install.
set(executable "${CMAKE_INSTALL_PREFIX}/bin/scrivo")
string(REGEX MATCH "[] \t\n\"'\\\\><~|&;$*?#()`[]" reserved "${executable}")
if(reserved)
  string(REPLACE "\\" "\\\\" quoted "${executable}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  # The string escapes of desktop entries apply before the quoting rule: every backslash is doubled.
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(SCRIVO_DESKTOP_EXEC "\"${quoted}\"")
else()
  set(SCRIVO_DESKTOP_EXEC "${executable}")
endif()
configure_file("${SCRIVO_DESKTOP_TEMPLATE}" "${SCRIVO_DESKTOP_OUTPUT}" @ONLY)
file(INSTALL "${SCRIVO_DESKTOP_OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
