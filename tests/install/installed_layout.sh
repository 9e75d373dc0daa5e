#!/bin/sh
# Installs the build to a temporary prefix and checks that the installed program finds the installed content
# (not the source tree it was built from): it validates cleanly, then reports a file removed from the
# installed copy.
set -eu
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
program="$prefix/bin/zuzuvidi"
test -x "$program"
test -f "$prefix/share/zuzuvidi/content/restaurants/1.json"
"$program" validate-content
rm "$prefix/share/zuzuvidi/content/menus/1.json"
status=0
output="$("$program" validate-content)" || status=$?
if [ "$status" -ne 1 ]; then
    echo "validate-content of the damaged installed content exited $status, expected 1"
    exit 1
fi
case "$output" in
    *"Content: [menus/1.json]: no such asset"*) ;;
    *) echo "the installed program did not read the installed content: $output"; exit 1 ;;
esac
echo "installed layout finds its content in $prefix/share/zuzuvidi/content"
