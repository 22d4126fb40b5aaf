#!/bin/bash
# Collects the interface texts from the sources with lupdate and merges them into the
# translation files under translations/ (the windows' Ui("...") texts into
# translations/Quintela_5r50_*.ts, the engine's Tx("...") and TX_NOOP("...") texts into
# translations/engine/Quintela_5r50_*.ts); the translations already made are kept.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# lupdate takes Ui for tr and so warns about every class without Q_OBJECT; those warnings say nothing here.
"$LUPDATE" -silent -locations none -extensions cpp,h -tr-function-alias tr+=Ui src/gui -ts "$work/extracted.ts" \
  2> >(grep -v "lacks Q_OBJECT macro" >&2)
"$LUPDATE" -silent -locations none -extensions cpp,h -tr-function-alias tr+=Tx,QT_TR_NOOP+=TX_NOOP src/engine \
  -ts "$work/engine.ts" 2> >(grep -v "lacks Q_OBJECT macro" >&2)
for ts in translations/Quintela_5r50_*.ts; do
  python3 scripts/merge_ts_contexts.py "$work/extracted.ts" "$ts"
  python3 scripts/merge_ts_contexts.py "$work/engine.ts" "translations/engine/$(basename "$ts")"
done
