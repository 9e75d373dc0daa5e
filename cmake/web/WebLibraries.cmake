# The libraries of the WebAssembly build, as the targets the native build finds on the system: SDL2 and its
# image, font and mixer libraries, FreeType, HarfBuzz and SQLite compiled for the web by
# cmake/web/build-deps.sh, nlohmann-json from the system's headers. No tests or benchmarks are built.
set(ZZ_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Libraries compiled for the web")
set(ZZ_BUILD_BENCH OFF CACHE BOOL "" FORCE)
if(NOT EXISTS "${ZZ_WEB_PREFIX}/lib/libSDL2.a" OR NOT EXISTS "${ZZ_WEB_PREFIX}/lib/libsqlite3.a")
    message(FATAL_ERROR "Web build: no libraries in ${ZZ_WEB_PREFIX}; `make web` builds them first")
endif()

# The game throws and catches (the JSON reader reports bad content so), which the web runtime only does
# when asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# A folder holding only the header-only library, so no other system header is seen by the web compiler.
set(zz_web_headers "${CMAKE_BINARY_DIR}/system-headers")
file(MAKE_DIRECTORY "${zz_web_headers}")
file(CREATE_LINK /usr/include/nlohmann "${zz_web_headers}/nlohmann" SYMBOLIC)

add_library(Threads::Threads INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${zz_web_headers}")
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${ZZ_WEB_PREFIX}/lib/libsqlite3.a"
                                                 INTERFACE_INCLUDE_DIRECTORIES "${ZZ_WEB_PREFIX}/include")
if(ZZ_BUILD_SDL)
    set(zz_web_libs "")
    foreach(lib SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype SDL2)
        list(APPEND zz_web_libs "${ZZ_WEB_PREFIX}/lib/lib${lib}.a")
    endforeach()
    add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
    set_target_properties(PkgConfig::SDL2 PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${ZZ_WEB_PREFIX}/include/SDL2;${ZZ_WEB_PREFIX}/include"
        INTERFACE_LINK_LIBRARIES "${zz_web_libs}")
endif()
