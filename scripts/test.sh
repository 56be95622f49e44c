#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the normal build, then the
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/common.sh"
install_missing
export QT_QPA_PLATFORM=offscreen
build build
(cd "$ROOT/build" && ctest --output-on-failure -j"$(nproc)")
build build-sanitize -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
(cd "$ROOT/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$(nproc)")
