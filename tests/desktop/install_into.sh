#!/usr/bin/env bash
# Installs the built game into ROOT as its package lays it out under /usr, from the build
# folder as it is: no second build.
#   install_into.sh BUILD ROOT
set -euo pipefail
build="$1"
root="$2"
rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
test -x "$root/usr/games/kyrvo"
