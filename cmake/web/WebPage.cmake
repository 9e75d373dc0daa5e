# The game's web page: build/web/index.html with index.js, index.wasm and index.data (the content and the
# font, preloaded into the page's file system at /content and where the native build finds the font).
file(GLOB zz_web_sources CONFIGURE_DEPENDS "${ZZ_SOURCE_DIR}/src/app/web/*.cpp")
# The lose window's "show me" (the level's tape and the replay of its moments) from the command-line
# program's library, which the page has no other use for.
foreach(source LevelTape MomentReplayer ShowMe SimBoosters TapeFeed)
    list(APPEND zz_web_sources "${ZZ_SOURCE_DIR}/src/app/${source}.cpp")
endforeach()
add_executable(zuzuvidi_web ${zz_web_sources})
target_include_directories(zuzuvidi_web PRIVATE "${ZZ_SOURCE_DIR}/src")
target_link_libraries(zuzuvidi_web PRIVATE zz_scenes zz_engine_sdl)
set(zz_web_shell "${ZZ_SOURCE_DIR}/cmake/web/shell.html")
set(zz_web_font /usr/share/fonts/truetype/dejavu)
set_target_properties(zuzuvidi_web PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                              RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}"
                                              LINK_DEPENDS "${zz_web_shell}")
target_link_options(zuzuvidi_web PRIVATE
    # SDL2 is the one compiled from Debian's source, not the toolchain's own JavaScript SDL.
    "SHELL:-s USE_SDL=0"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=134217728"
    "SHELL:-s FORCE_FILESYSTEM=1"
    # The HTML minifier is not packaged; the page is small.
    "SHELL:-s MINIFY_HTML=0"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','UTF8ToString','ccall','getValue']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    # SDL's audio and timers call these helpers of the runtime.
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${ZZ_SOURCE_DIR}/cmake/web/runtime-helpers.json"
    -lidbfs.js
    "SHELL:--shell-file ${zz_web_shell}"
    "SHELL:--preload-file ${ZZ_CONTENT_DIR}@/content"
    "SHELL:--preload-file ${zz_web_font}/DejaVuSans.ttf@${zz_web_font}/DejaVuSans.ttf"
    "SHELL:--preload-file ${zz_web_font}/DejaVuSans-Bold.ttf@${zz_web_font}/DejaVuSans-Bold.ttf")
