#!/bin/bash
# Collects the interface texts (Ui("...")) from the sources with lupdate and merges them into
# the translation files under translations/; the translations already made are kept.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# lupdate takes Ui for tr and so warns about every class without Q_OBJECT; those warnings say nothing here.
"$LUPDATE" -silent -locations none -extensions cpp,h -tr-function-alias tr+=Ui src/gui -ts "$work/extracted.ts" \
  2> >(grep -v "lacks Q_OBJECT macro" >&2)
for ts in translations/Quintela_5r50_*.ts; do
  python3 scripts/merge_ts_contexts.py "$work/extracted.ts" "$ts"
done
