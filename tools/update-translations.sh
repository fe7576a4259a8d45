#!/usr/bin/env bash
# Brings the interface translations up to date with the texts of the sources and
# forms: a new text comes in unfinished, a text no longer in the code goes.
# Translate the unfinished ones (Qt Linguist, or by hand in the .ts) afterwards.
#   tools/update-translations.sh [folder]   folder: where the lang_<code>.ts files
#                                           are (default: app/translations)
# LUPDATE names the lupdate program (default: lupdate on the path).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(cd "${1:-$root/app/translations}" && pwd)"
cd "$root"
sources=(app bridge catalogue chipcore cloud database drivers files fitting instrument interfaces noah platform
         tools/enrolla ui)
for ts in "$folder"/lang_*.ts; do
  code="$(basename "$ts" .ts)"
  "${LUPDATE:-lupdate}" -silent -locations none -no-obsolete -I . "${sources[@]}" \
    -source-language en -target-language "${code#lang_}" -ts "$ts"
done
