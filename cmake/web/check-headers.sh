#!/bin/sh
# Compiles every header of the game once with the web toolchain, syntax only (about 10 s on one core): a
# quick way to notice C++ that the toolchain's older standard library cannot take, without the web build.
# The window backend's and the program's headers are left out (they need the libraries compiled for the
# web); so are the sources, whose check would take the web build's time.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only the header-only library the game's headers use is visible, as in the web build.
mkdir "$work/system"
ln -s /usr/include/nlohmann "$work/system/nlohmann"
(cd "$root/src" && find . -name '*.h' ! -path './engine/sdl/*' ! -path './app/*' | sort |
    sed 's|^\./\(.*\)$|#include "\1"|') >"$work/headers.cpp"
em++ -std=c++20 -fsyntax-only -fexceptions -Wall -Wextra -I"$root/src" -I"$work/system" "$work/headers.cpp"
echo "web-check: $(wc -l <"$work/headers.cpp") headers compile with the web toolchain"
