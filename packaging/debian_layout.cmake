# Run by cpack after the staging install: in a Debian package of the section
# games the command lies in /usr/games. The launcher finds the program and the
# game's files relative to itself, and /usr/games stands as deep as /usr/bin.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${usr}/bin/kelvo" "${usr}/games/kelvo")
  file(REMOVE_RECURSE "${usr}/bin")
endif()
