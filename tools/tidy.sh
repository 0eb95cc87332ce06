#!/usr/bin/env bash
# Runs clang-tidy with the project's settings (.clang-tidy) over every source of the programs and fails on
# any finding. It installs the clang and clang-tidy packages if they are missing, and takes some minutes.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_missing_packages clang clang-tidy
cmake --preset tidy >/dev/null
# The generated resource and protocol headers, which the sources include.
cmake --build build/tidy --target content protocol >/dev/null
run-clang-tidy -p build/tidy -quiet -j "$(nproc)" "$PWD/(app|framework|game|online|platform|services|tools)/"
