#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping those already present.
# Given package names, installs those instead (the fuzz build's extras, say).
set -euo pipefail
packages=(cmake make g++ pkg-config libpng-dev libsdl2-dev libstb-dev libvorbis-dev fonts-vlgothic libharfbuzz-bin googletest libgtest-dev libbenchmark-dev libpixman-1-dev)
[ $# -gt 0 ] && packages=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
$sudo apt-get install -y -qq "${missing[@]}"
