# Warning flags shared by every target of the project.
function(racer_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(RACER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every .cpp below the listed folders of this directory, kept in step with the tree. Code of one
# platform lives in a Web/ or Desktop/ folder and is built only for that platform.
function(racer_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(EMSCRIPTEN)
    list(FILTER files EXCLUDE REGEX "/Desktop/")
  else()
    list(FILTER files EXCLUDE REGEX "/Web/")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
