#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the normal build, then the
# build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, whose settings each test
# carries itself (tests/CMakeLists.txt), so ctest run by hand in build-sanitize does the same.
source "$(dirname "$0")/common.sh"
install_missing
export QT_QPA_PLATFORM=offscreen
build build
(cd "$ROOT/build" && ctest --output-on-failure -j"$(nproc)")
build build-sanitize -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF
(cd "$ROOT/build-sanitize" && ctest --output-on-failure -j"$(nproc)")
