#!/usr/bin/env bash
# Builds the Debian package of a build tree and checks it: scripts/package.sh [DIR]
# Install it with: sudo apt install ./DIR/corvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
[ -f "$dir/CMakeCache.txt" ] || scripts/build.sh "$dir"
cmake --build "$dir" --parallel "$(nproc)"
rm -f "$dir"/corvane_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/corvane_*.deb)
echo "$deb"
# Errors fail the check; warnings and hints are only shown.
lintian --fail-on error "$deb"
