# Read by cpack before it makes a package. Without dpkg-shlibdeps, CPack would still make the
# Debian package, but one that names none of the libraries that the game is linked with, and so
# installs a game that cannot start.
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(SET CMP0109 NEW)  # Only a program that can be run counts.
  find_program(shlibdeps dpkg-shlibdeps)
  if(NOT shlibdeps)
    message(FATAL_ERROR
      "The Debian package lists its libraries with dpkg-shlibdeps: install the package dpkg-dev")
  endif()
endif()
