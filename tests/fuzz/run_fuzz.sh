#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a while, one after the other, each on a
# scratch copy of its seed corpus (the committed corpora do not grow), and prints per
# target the executions and the findings. Exits 1 when any target found something.
#   run_fuzz.sh BUILD_DIR [SECONDS] [TARGET...]
# Findings (crash-, leak-, timeout-, oom- files) are kept in BUILD_DIR/fuzz-findings/<target>.
set -euo pipefail
build=${1:?usage: run_fuzz.sh BUILD_DIR [SECONDS] [TARGET...]}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
here=$(cd "$(dirname "$0")" && pwd)
bin="$build/tests/fuzz"
findings_root="$build/fuzz-findings"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in "$here"/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
total_findings=0
rows=()
for name in "${targets[@]}"; do
  exe="$bin/fuzz_$name"
  [ -x "$exe" ] || { echo "missing $exe (build the fuzz_targets target first)"; exit 2; }
  corpus="$scratch/$name"
  findings="$findings_root/$name"
  mkdir -p "$corpus" "$findings"
  cp "$here/corpus/$name"/* "$corpus"/
  log="$findings_root/$name.log"
  echo "== fuzz_$name for ${seconds} s"
  # libFuzzer stops at the first finding and exits non-zero; the figures come from its log.
  "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || true
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$findings" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' -o -name 'slow-unit-*' \) | wc -l)
  grep -m3 -E '^(==[0-9]+==ERROR|SUMMARY|fuzz expectation)' "$log" || true
  total_findings=$((total_findings + found))
  rows+=("$(printf '%-12s %12s %8s' "$name" "${execs:-?}" "$found")")
done

echo
printf '%-12s %12s %8s\n' target executions findings
printf '%s\n' "${rows[@]}"
echo "findings kept in $findings_root"
[ "$total_findings" -eq 0 ]
