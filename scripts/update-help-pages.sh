#!/bin/sh
# Writes the method pages of the help from the statistic registry (after adding or changing
# a method): scripts/update-help-pages.sh [BUILD_DIR]
set -e
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/src/cli/quintela-cli" --dir "$scratch" methods --help-pages "$here/help/Vorpan_RUS" --lang ru
"$build/src/cli/quintela-cli" --dir "$scratch" methods --help-pages "$here/help/Vorpan_ENU" --lang en
