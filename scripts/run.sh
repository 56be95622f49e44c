#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora.
source "$(dirname "$0")/common.sh"
install_missing
build build -DVELMORA_BENCH=OFF
exec "$ROOT/build/Velmora/bin/velmora"
