#!/usr/bin/env bash
# Installs every Debian package the game needs to build, test and play.
# Idempotent: packages already present are skipped, and the package lists are
# refreshed only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config ninja-build
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libfontconfig-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  libgtest-dev
  # playback: GStreamer decoders, its X11 video sink and a General MIDI soundfont for the music
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav gstreamer1.0-alsa gstreamer1.0-pulseaudio gstreamer1.0-x fluid-soundfont-gm
  # fonts metric-compatible with the ones the windows were designed with, with Czech glyphs
  fonts-liberation fonts-dejavu-core
  # asset build: Czech speech and audio/video encoding
  espeak-ng ffmpeg
  # translations: msgfmt compiles po/*.po, xgettext and msgcmp check them
  gettext
  # headless checks and benchmarks (bench/run.sh plays a video with GStreamer alone beside the game;
  # bench/first_click.cpp reads the screen with Xlib; the bench finds windows by their X role)
  xvfb xauth xdotool x11-utils imagemagick gstreamer1.0-tools libx11-dev
  # the installed game: menu entry and AppStream validators, the Debian package and its
  # checker, and the fresh Debian root it is tried in
  desktop-file-utils appstream dpkg-dev file debootstrap lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo "$0" "$@"
  fi
  echo "install-deps: run as root to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
