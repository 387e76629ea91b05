#!/usr/bin/env bash
# Installs what the web page build needs, skipping what is present: Debian's
# emscripten (it brings node), and what the asset pack is made with on the build
# machine (the generator's compiler and libraries, the stb headers, the font and
# hb-subset). With --test, also what the browser test needs: Debian's chromium
# and the npm packages locked in package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."
for_test=false
if [ "${1:-}" = "--test" ]; then for_test=true; fi

packages=(emscripten cmake make g++ pkg-config libpng-dev libvorbis-dev libstb-dev fonts-vlgothic libharfbuzz-bin)
if $for_test; then packages+=(chromium); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm ships inside some node packages; Debian's own is needed only when there is none.
if $for_test && ! command -v npm >/dev/null; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq || true
  $sudo apt-get install -y -qq "${missing[@]}"
fi
if $for_test && [ ! -f node_modules/playwright-core/package.json ]; then
  npm ci --no-audit --no-fund
fi
