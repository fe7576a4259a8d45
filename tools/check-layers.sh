#!/usr/bin/env bash
# Keeps the screens on top: no file below them includes a header of ui/ or names
# the main window's global pointer. The screens themselves (ui/), the program's
# composition root (app/main.cpp), the GUI tests (tests/ui/), the benchmarks of
# a screen (bench/<folder of ui/>/), those of the whole window (bench/ui/) and
# the start-up benchmark may. The shared widgets (ui/widgets/) and the response
# graph (ui/tuning/tuninggraph*) draw on what they are handed or ask
# app/screenservices.h: they name neither the main window's pointer nor its
# header. And the screens name no QSql class: they ask the stores of database/.
# Prints each offence as file:line: text and fails if any.
#   tools/check-layers.sh [root]     root: the source tree (default: this one)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
screens=$(find ui -mindepth 1 -maxdepth 1 -type d -printf '%f|' 2>/dev/null || true)
allowed="^(ui/|tests/ui/|app/main\.cpp:|bench/app/startup_bench\.cpp:|bench/ui/|bench/(${screens%|})/)"
offences=$(
  grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.c' \
    --exclude-dir='build*' --exclude-dir=.git \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]ui/|\bglb_mainWindow\b' . |
    sed 's|^\./||' | grep -Ev "$allowed" | sort || true
)
handed=$(
  find ui/widgets ui/tuning \( -path 'ui/widgets/*' -o -path 'ui/tuning/tuninggraph*' \) -type f \
    \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort | xargs -r grep -nHE \
    '\bglb_mainWindow\b|^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]ui/mainwindow/' || true
)
sql=$(
  grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' \
    '\bQSql[A-Za-z]*' ui 2>/dev/null | sort || true
)
if [ -n "$offences" ]; then
  echo "Code below the screens reaches up into ui/ (ask app/screenservices.h instead):" >&2
  echo "$offences" >&2
fi
if [ -n "$handed" ]; then
  echo "A shared widget or the response graph reaches the main window (hand it what it draws on):" >&2
  echo "$handed" >&2
fi
if [ -n "$sql" ]; then
  echo "A screen runs SQL (ask a store of database/ instead):" >&2
  echo "$sql" >&2
fi
[ -z "$offences" ] && [ -z "$handed" ] && [ -z "$sql" ]
