#!/usr/bin/env bash
# Sets up, builds and starts Corvane. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # Full paths, so the hint works from whatever folder the script was started in.
  cat >&2 <<MSG
Corvane needs a graphical display, and none is available (DISPLAY and WAYLAND_DISPLAY are unset).
Run it from a desktop session, under a virtual display (xvfb-run -a $PWD/scripts/run.sh), or use
the headless companion instead, for example:
  $PWD/build/corvane-cli food 98 --grams 50
  $PWD/build/corvane-cli --help
MSG
  exit 1
fi
exec build/corvane "$@"
