#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any is missing.
# As root it installs them; otherwise it prints the exact command to run and stops.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev nlohmann-json3-dev libcli11-dev
  # the models: glTF read and written by tinygltf
  libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the window: SDL2 with its fonts and sound, the GLES 3 headers, Mesa's drivers, PNG writing
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libgles-dev libegl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0 libpng-dev
  # the screenshot tests: a virtual X server
  xvfb xauth
  # Chinese text: a font with CJK glyphs, where the main font has none
  fonts-wqy-microhei
  # the package: the desktop's validators of its metadata, the Debian package's tools
  appstream desktop-file-utils dpkg-dev
)
# Extra packages a caller asks for (the fuzz script wants clang).
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command="apt-get update && apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with:  sudo sh -c '$command'" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
