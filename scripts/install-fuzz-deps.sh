#!/usr/bin/env bash
# Installs what `make fuzz` needs beyond the normal build: Debian's clang and its libFuzzer runtime.
exec "$(dirname "$0")/install-deps.sh" clang libclang-rt-dev
