#!/usr/bin/env bash
# Installs Graphviz for make story when it is missing: only the puzzle map needs it, so the
# set-up of make play and make test does not.
set -euo pipefail
command -v dot >/dev/null 2>&1 && exit 0
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo "$0" "$@"
  fi
  echo "need-graphviz: run as root to install graphviz" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends graphviz
