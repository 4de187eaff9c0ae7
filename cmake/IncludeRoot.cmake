# Puts one top folder of the source tree on a target's include path, and only that folder: the
# target gets build/include/<folder>, which holds a link named <folder> to the sources. So
# "<folder>/..." resolves and the project's other top folders (the game from the engine) do not.
function(racer_include_root target folder scope)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
