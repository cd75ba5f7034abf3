# Writes the installed session-bus service file: Exec names the installed program, in single quotes
# where it holds more than plain characters. The bus splits Exec as a shell would, without expansions,
# so the desktop entry's quoting (with its doubled %) does not fit here.
#   SCRIVO_DBUS_SERVICE_INPUT, SCRIVO_DBUS_SERVICE_OUTPUT set by the caller; CMAKE_INSTALL_PREFIX by cmake --install.
set(executable "${CMAKE_INSTALL_PREFIX}/bin/scrivo")
if(executable MATCHES "^[A-Za-z0-9/._+:@,=-]+$")
  set(SCRIVO_DBUS_EXEC "${executable}")
else()
  # A quote inside ends the quotes, comes in double quotes and opens them again; the file's own
  # escapes are read before that, so every backslash doubles.
  string(REPLACE "'" "'\"'\"'" quoted "${executable}")
  string(REPLACE "\\" "\\\\" quoted "'${quoted}'")
  set(SCRIVO_DBUS_EXEC "${quoted}")
endif()
configure_file("${SCRIVO_DBUS_SERVICE_INPUT}" "${SCRIVO_DBUS_SERVICE_OUTPUT}" @ONLY)
file(INSTALL "${SCRIVO_DBUS_SERVICE_OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/dbus-1/services")
