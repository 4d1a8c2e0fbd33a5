#!/usr/bin/env bash
# usage: installation.sh BUILD_FOLDER TOOLCHAIN_OPTION [EMULATOR...]
# Installs the library, then builds and runs the minimal host against what find_package finds.
set -euo pipefail
build=$1 toolchain=$2
shift 2
work=$build/installation
rm -rf "$work"

cmake --install "$build" --prefix "$work"
cmake -G Ninja -S "$(dirname "$0")/consumer" -B "$work/build" "$toolchain" \
    -DCMAKE_PREFIX_PATH="$work" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$work/bin"
cmake --build "$work/build"

cd "$build"
[[ $("$@" "$work"/bin/minimal-host* sample.xlsx) == 'status 0, '* ]]
