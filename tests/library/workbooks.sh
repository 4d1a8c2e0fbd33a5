#!/usr/bin/env bash
# usage: workbooks.sh FOLDER HOST_COMMAND...
# Imports every sheet of every workbook in FOLDER, with and without a device context. An import may fail with a status,
# but the host may say nothing else: in a sanitized build, anything else is a report.
set -euo pipefail
folder=$1
shift
if [[ ! -d $folder ]]; then
    echo "There is no folder $folder of workbooks to import: skipped."
    exit 77
fi

faults=0 imports=0
check() { # WORKBOOK ARGUMENT... -- imports once, and counts what went wrong
    local said status=0
    said=$("$@" 2>&1 >/dev/null) || status=$?
    ((++imports))
    if ((status != 0)) && [[ $status != 1 || ! $said =~ ^xlsx-host:\ status\ [0-9]+:\ [^$'\n']*$ ]] ||
        ((status == 0)) && [[ -n $said ]]; then
        printf '%s (exit %d):\n%s\n' "${*:2}" "$status" "$said"
        ((++faults))
    fi
}

while IFS= read -r -d '' workbook; do
    # The first sheet, and then each by its name, where the package lists any.
    check "$@" "$workbook"
    check "$@" "$workbook" --raw /dev/null
    sheets=()
    while IFS= read -r line; do
        [[ $line == 'Sheet: '* ]] && sheets+=("${line#Sheet: }")
    done < <("$@" "$workbook" --raw /dev/null 2>/dev/null || true)
    for sheet in "${sheets[@]}"; do
        check "$@" "$workbook" --sheet "$sheet"
        check "$@" "$workbook" --sheet "$sheet" --raw /dev/null
    done
done < <(find "$folder" -maxdepth 1 -type f \( -name '*.xlsx' -o -name '*.xlsm' \) -print0 | sort -z)

echo "$imports imports of the workbooks in $folder, $faults of them with more to say than a status."
((faults == 0))
