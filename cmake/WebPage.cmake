# Links an executable as the game's web page: <target>.html from the shell page, with its .js,
# .wasm and .data (the default font, at the path the program looks for it), into RACER_WEB_PAGE.
set(RACER_WEB_PAGE ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the web page is written")
set(racer_web_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

function(racer_web_page target shell)
  # The JavaScript helpers SDL's audio calls; a file, as their names start with a '$'.
  set(sdl_helpers ${PROJECT_BINARY_DIR}/sdl-helpers.json)
  file(WRITE ${sdl_helpers} "[\"$autoResumeAudioContext\", \"$dynCall\"]")
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${RACER_WEB_PAGE})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sMINIFY_HTML=0
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_helpers}
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${racer_web_font}@${racer_web_font}")
  # The scripts the libraries put into the page (RACER_WEB_LINK_DEPENDS) relink it too.
  get_property(scripts GLOBAL PROPERTY RACER_WEB_LINK_DEPENDS)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${scripts})
endfunction()
