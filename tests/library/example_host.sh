#!/usr/bin/env bash
# usage: example_host.sh BUILD_FOLDER HOST_COMMAND...
# Runs the example host on the sample, and leaves its output block in sample.block.
set -euo pipefail
cd "$1"
shift
command=("$@")
host() { "${command[@]}" "$@" | tr -d '\r'; }

diff - <(host sample.xlsx) <<'END'
Sheet: Orders
Sheet: Notes
| Orders in March                                                                  |
| Item                       | Date       | Units | Price | Amount                 |
| Tea <https://tea.example/> | 2024-03-01 |   120 |  4.50 |        540.00 [=C3*D3] |
| Café crème                 | 2024-03-12 |    75 | 12.90 |        967.50 [=C4*D4] |
| Cups & saucers             | 2024-03-28 |     8 | 19.99 |        159.92 [=C5*D5] |
| Total                                                   | 1,667.42 [=SUM(E3:E5)] |
END
[[ $(host sample.xlsx --sheet Notes) == *'| Paid | TRUE |' ]]
[[ $(host --help) == usage:* ]]

if message=$(host sample.xlsx --sheet Missing 2>&1 >/dev/null); then exit 1; fi
[[ $message == *'status 9: '* ]]

rm -f sample.block
host sample.xlsx --raw sample.block >/dev/null
[[ -s sample.block ]]
