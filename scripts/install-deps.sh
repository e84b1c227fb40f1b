#!/bin/sh
# Installs the Debian 12 packages that building, running and testing talvorin
# need. Runs as root, or through sudo for any other user.
set -eu

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "install-deps.sh: run as root, or install sudo" >&2
  exit 1
fi

packages="
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  console-setup-linux
  xvfb xdotool x11-apps imagemagick
  clang libclang-rt-14-dev time
"

# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $packages
