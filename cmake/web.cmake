# The browser build (make web), included by the top CMakeLists when the compiler is
# emscripten. The libraries come from scripts/web-deps (CMAKE_PREFIX_PATH points there);
# OpenAL and IndexedDB are the browser's; sounds decode with stb_vorbis; the fonts ship in
# the bundle because there is no fontconfig.

# The bundle's assets sit at /assets in the page's file system.
set(BREWMIRE_ASSET_DIR "/assets")
# Recording the mix needs a loopback device, which the browser's OpenAL does not have.
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/audio/wav_file\\.cpp$")
set(BREWMIRE_PLATFORM_LIBS SDL2::SDL2-static SDL2_image::SDL2_image-static
                           SDL2_ttf::SDL2_ttf-static)
# The JSON parser and the save reader report errors by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(BREWMIRE_WEB_FONT_DIR "/usr/share/fonts/truetype/comfortaa" CACHE PATH
    "Where the Comfortaa font files are (Debian fonts-comfortaa)")
set(BREWMIRE_WEB_OUT "${CMAKE_BINARY_DIR}/../web" CACHE PATH "The folder a web server serves")

function(brewmire_web_program target)
  set(assets "${CMAKE_SOURCE_DIR}/assets")
  set(fonts "${BREWMIRE_WEB_FONT_DIR}")
  foreach(f "${fonts}/Comfortaa-Regular.ttf" "${fonts}/Comfortaa-Bold.ttf")
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "${f} is missing: apt-get install fonts-comfortaa")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${BREWMIRE_WEB_OUT}")
  target_link_options(${target} PRIVATE
    -lopenal -lidbfs.js -sFETCH=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    "SHELL:--preload-file ${assets}@/assets"
    "SHELL:--preload-file ${fonts}/Comfortaa-Regular.ttf@/fonts/Comfortaa-Regular.ttf"
    "SHELL:--preload-file ${fonts}/Comfortaa-Bold.ttf@/fonts/Comfortaa-Bold.ttf")
  # A change of assets must rebuild the bundle.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${assets}/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  # The page and its icon, copied whenever they change.
  set(page "${BREWMIRE_WEB_OUT}/index.html")
  set(icon "${BREWMIRE_WEB_OUT}/icon.svg")
  add_custom_command(OUTPUT "${page}" "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${BREWMIRE_WEB_OUT}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html" "${page}"
    COMMAND ${CMAKE_COMMAND} -E copy "${assets}/Sprites/App/Icon.svg" "${icon}"
    DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html" "${assets}/Sprites/App/Icon.svg")
  add_custom_target(${target}_page DEPENDS "${page}" "${icon}")
  add_dependencies(${target} ${target}_page)
endfunction()
