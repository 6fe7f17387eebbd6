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
# The JSON parser and the save reader report errors by throwing: WebAssembly's own
# exceptions, which cost nothing until one is thrown (scripts/web-deps builds fmt and spdlog
# the same way).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Built for size: the program is most of a first visit's download (after the release
# build's -O3, so these win). The engine, where every frame's work is, is built for speed
# (brewmire_web_program): at -Oz a raster's bytes were copied, cleared and freed one call a
# byte, and drawing, mixing and decoding ran far slower; -O2 there costs about 6 KB.
add_compile_options(-Oz)
add_link_options(-Oz)

set(BREWMIRE_WEB_FONT_DIR "/usr/share/fonts/truetype/comfortaa" CACHE PATH
    "Where the Comfortaa font files are (Debian fonts-comfortaa)")
set(BREWMIRE_WEB_OUT "${CMAKE_BINARY_DIR}/../web" CACHE PATH "The folder a web server serves")

# emcc links into web-link/; the target <name>_web lays out the served folder from there
# (web/tools/package.mjs: hashed names, icons, manifest, service worker, compressed copies).
# What is preloaded is staged first (web/tools/stage.mjs): the assets without the notes and
# the sounds (those arrive after the first frame), and the fonts cut to the game's characters.
function(brewmire_web_program target)
  target_compile_options(brewmire_engine PRIVATE -O2)
  # So is the shipped catalogue: the first frame waits for it to be read.
  file(GLOB catalogue_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/catalogue/*.cpp")
  set_source_files_properties(${catalogue_sources} PROPERTIES COMPILE_OPTIONS -O2)
  set(assets "${CMAKE_SOURCE_DIR}/assets")
  set(fonts "${BREWMIRE_WEB_FONT_DIR}")
  set(tools "${CMAKE_SOURCE_DIR}/web/tools")
  set(link_dir "${CMAKE_BINARY_DIR}/web-link")
  set(staged "${CMAKE_BINARY_DIR}/web-staged")
  set(late "${CMAKE_BINARY_DIR}/web-late.json")
  foreach(f "${fonts}/Comfortaa-Regular.ttf" "${fonts}/Comfortaa-Bold.ttf")
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "${f} is missing: apt-get install fonts-comfortaa")
    endif()
  endforeach()
  find_program(NODE node REQUIRED)
  # The fonts are cut to the characters of the content and of the code's own texts.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${assets}/*")
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.hpp")
  add_custom_command(OUTPUT "${staged}/stamp" "${late}"
    COMMAND "${NODE}" "${tools}/stage.mjs" --assets "${assets}" --fonts "${fonts}" --out "${staged}"
            --late "${late}" --sources "${CMAKE_SOURCE_DIR}/src,${CMAKE_SOURCE_DIR}/app"
    COMMAND ${CMAKE_COMMAND} -E touch "${staged}/stamp"
    DEPENDS ${asset_files} ${text_sources} "${tools}/stage.mjs"
    COMMENT "Staging the browser build's preloaded files")
  add_custom_target(${target}_staged DEPENDS "${staged}/stamp")
  add_dependencies(${target} ${target}_staged)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${staged}/stamp" "${CMAKE_SOURCE_DIR}/web/storage.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${link_dir}")
  target_link_options(${target} PRIVATE
    -lopenal -lidbfs.js -sFETCH=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
    "SHELL:--preload-file ${staged}/assets@/assets"
    "SHELL:--preload-file ${staged}/fonts@/fonts")
  # The page's picture worker: the game's rasteriser alone, in a program of its own.
  add_executable(${target}_raster "${CMAKE_SOURCE_DIR}/web/raster/rasteriser.cpp")
  target_link_libraries(${target}_raster PRIVATE SDL2_image::SDL2_image-static)
  set_target_properties(${target}_raster PROPERTIES OUTPUT_NAME "${target}-raster" SUFFIX ".js"
                                                    RUNTIME_OUTPUT_DIRECTORY "${link_dir}")
  set_property(TARGET ${target}_raster APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/raster/worker.js")
  target_link_options(${target}_raster PRIVATE
    -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1 --no-entry
    -sEXPORTED_FUNCTIONS=_raster_svg,_raster_free,_malloc,_free
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/raster/worker.js")
  set(page "${BREWMIRE_WEB_OUT}/index.html")
  add_custom_command(OUTPUT "${page}"
    COMMAND "${NODE}" "${tools}/package.mjs" --link "${link_dir}" --late "${late}" --assets "${assets}"
            --page "${CMAKE_SOURCE_DIR}/web" --out "${BREWMIRE_WEB_OUT}"
    DEPENDS ${target} ${target}_raster "${late}" "${CMAKE_SOURCE_DIR}/web/index.html" "${CMAKE_SOURCE_DIR}/web/sw.js"
            "${tools}/package.mjs" ${asset_files}
    COMMENT "Laying out the served folder ${BREWMIRE_WEB_OUT}")
  add_custom_target(${target}_web ALL DEPENDS "${page}")
endfunction()
