#!/usr/bin/env bash
# usage: exports.sh LIBRARY
# The library exports the twelve functions and nothing else; the DLL needs only what Windows brings.
set -euo pipefail
export LC_ALL=C

if [[ $1 == *.dll ]]; then
    headers=$(x86_64-w64-mingw32-objdump -p "$1")
    exported=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers")
    diff <(printf '%s.dll\n' gdi32 kernel32 msvcrt ole32 oleaut32) \
        <(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort)
else
    exported=$(nm --dynamic --defined-only --just-symbols "$1")
fi

diff - <(sort <<<"$exported") <<END
ConvertFormula
GetDocumentPartNames
GetFilterInfo
GetFormulaInputCells
GetFormulaResult
GetSupportedFormulaFunctions
GetSupportedNumberFormats
QB_Export
QB_Import
UpdateCellReferences
ValidateFormula
ValidateNumberFormat
END
