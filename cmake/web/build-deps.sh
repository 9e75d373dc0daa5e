#!/bin/sh
# Compiles the web build's libraries for WebAssembly from their Debian source packages (unpacked in
# $1/src by fetch-sources.sh) and installs them into $1/prefix. Each library is built once; delete its
# stamp in $1/prefix/stamps to build it again. JOBS compile jobs at once.
set -eu
root=$(cd "$1" && pwd)
src="$root/src"
prefix="$root/prefix"
jobs="${JOBS:-2}"
mkdir -p "$prefix/stamps" "$root/build"
common="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_PREFIX_PATH=$prefix
 -DCMAKE_FIND_ROOT_PATH=$prefix -DBUILD_SHARED_LIBS=OFF"

# name, source folder pattern, then the library's own configure options
build() {
    name="$1"
    folder=$(ls -d "$src"/$2 | head -n 1)
    shift 2
    [ -f "$prefix/stamps/$name" ] && return 0
    echo "web: building $name from $(basename "$folder")"
    # shellcheck disable=SC2086
    emcmake cmake -S "$folder" -B "$root/build/$name" $common "$@" >"$root/build/$name.log" 2>&1 ||
        { tail -n 30 "$root/build/$name.log"; exit 1; }
    cmake --build "$root/build/$name" -j "$jobs" >>"$root/build/$name.log" 2>&1 &&
        cmake --install "$root/build/$name" >>"$root/build/$name.log" 2>&1 ||
        { tail -n 30 "$root/build/$name.log"; exit 1; }
    touch "$prefix/stamps/$name"
}

# The browser runs one thread here: no thread support, so nothing waits on a lock that cannot be released.
build sdl2 'libsdl2-[0-9]*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build freetype 'freetype-*' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build harfbuzz 'harfbuzz-*' -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build sdl2_ttf 'libsdl2-ttf-*' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# Art is SVG (rasterised by the built-in nanosvg) and the art cache is PNG (stb_image reads, miniz writes).
build sdl2_image 'libsdl2-image-*' -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
# Sounds are WAV, which the mixer reads itself.
build sdl2_mixer 'libsdl2-mixer-*' -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

# SQLite's one-file form is generated from its source tree by a native build step (tclsh), then compiled
# for the web on its own.
if [ ! -f "$prefix/stamps/sqlite3" ]; then
    echo "web: building sqlite3"
    folder=$(ls -d "$src"/sqlite3-* | head -n 1)
    mkdir -p "$root/build/sqlite3-native" "$prefix/include" "$prefix/lib"
    (cd "$root/build/sqlite3-native" && "$folder/configure" --disable-tcl >/dev/null &&
        make -s sqlite3.c sqlite3.h >/dev/null 2>&1) || { echo "web: sqlite3.c could not be generated"; exit 1; }
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -c "$root/build/sqlite3-native/sqlite3.c" -o "$root/build/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$root/build/sqlite3.o"
    cp "$root/build/sqlite3-native/sqlite3.h" "$prefix/include/"
    touch "$prefix/stamps/sqlite3"
fi
echo "web: libraries ready in $prefix"
