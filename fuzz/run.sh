#!/usr/bin/env bash
# usage: run.sh NAME BUILD_FOLDER [WORKBOOKS]
# Runs one fuzzer from its seeds: for ORVANE_FUZZ_SECONDS, or else briefly. The package fuzzer also starts from the
# workbooks in the folder WORKBOOKS, where there is one, that fit its inputs.
set -euo pipefail
name=$1 build=$2 workbooks=${3:-} here=$(dirname "$0")
corpus=$build/corpus/$name
mkdir -p "$corpus"

longest=8192
options=(-timeout=2 -malloc_limit_mb=128 "-max_len=$longest" -print_final_stats=1 "-artifact_prefix=$build/$name-")
if [[ -n ${ORVANE_FUZZ_SECONDS:-} ]]; then
    options+=("-max_total_time=$ORVANE_FUZZ_SECONDS")
else
    options+=(-seed=1 -runs=20000)
fi
if [[ -f $here/$name.dict ]]; then options+=("-dict=$here/$name.dict"); fi

seeds=()
if [[ -d $here/seeds/$name ]]; then seeds+=("$here/seeds/$name"); fi
if [[ $name == package ]]; then
    cp "$build/sample.xlsx" "$corpus"
    if [[ -d $workbooks ]]; then
        rm -rf "$build/workbook-seeds"
        mkdir "$build/workbook-seeds"
        find "$workbooks" -maxdepth 1 -type f \( -name '*.xlsx' -o -name '*.xlsm' \) -size -$((longest + 1))c \
            -exec cp -t "$build/workbook-seeds" {} +
        seeds+=("$build/workbook-seeds")
    fi
fi

exec "$build/bin/${name}_fuzzer" "${options[@]}" "$corpus" "${seeds[@]}"
