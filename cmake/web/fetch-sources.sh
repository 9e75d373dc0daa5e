#!/bin/sh
# Unpacks the Debian source packages of the libraries the web build compiles for WebAssembly into $1.
# Enables the source lines of the system's own Debian archive when apt has none.
set -eu
dest="$1"
shift
mkdir -p "$dest"
cd "$dest"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
if ! apt-get source --print-uris "$1" >/dev/null 2>&1; then
    list=/etc/apt/sources.list.d/debian.sources
    if [ -f "$list" ] && ! grep -q 'deb-src' "$list"; then
        echo "Enabling Debian source packages for apt"
        sed 's/^Types: deb$/Types: deb-src/' "$list" | $SUDO tee /etc/apt/sources.list.d/zz-web-sources.sources >/dev/null
    fi
    $SUDO apt-get update -qq
fi
for package in "$@"; do
    if ! ls -d "$package"-*/ >/dev/null 2>&1; then
        apt-get source -qq --download-only "$package" >/dev/null
        dsc=$(ls "$package"_*.dsc | head -n 1)
        dpkg-source -x "$dsc" >/dev/null
    fi
done
