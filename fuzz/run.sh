#!/usr/bin/env bash
# usage: run.sh NAME BUILD_FOLDER
# Runs one fuzzer from its seeds: for ORVANE_FUZZ_SECONDS, or else briefly.
set -euo pipefail
name=$1 build=$2 here=$(dirname "$0")
corpus=$build/corpus/$name
mkdir -p "$corpus"

options=(-timeout=2 -malloc_limit_mb=128 -max_len=8192 -print_final_stats=1 "-artifact_prefix=$build/$name-")
if [[ -n ${ORVANE_FUZZ_SECONDS:-} ]]; then
    options+=("-max_total_time=$ORVANE_FUZZ_SECONDS")
else
    options+=(-seed=1 -runs=20000)
fi
if [[ -f $here/$name.dict ]]; then options+=("-dict=$here/$name.dict"); fi

seeds=()
if [[ -d $here/seeds/$name ]]; then seeds+=("$here/seeds/$name"); fi
if [[ $name == package ]]; then cp "$build/sample.xlsx" "$corpus"; fi

exec "$build/bin/${name}_fuzzer" "${options[@]}" "$corpus" "${seeds[@]}"
