#!/usr/bin/env bash
# Every text the code marks for translation is translated in every shipped language: lupdate
# reads the code into copies of the .ts files, which must then hold no new, unfinished or empty
# translation.
# Usage: complete-test.sh LUPDATE PROJECT_SCRIPT PROJECT_CMAKE TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 project_script=$2 project_cmake=$3
shift 3
ts_files=()
while [ "$1" != -- ]; do
  ts_files+=("$1")
  shift
done
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cmake -DIN_FILE="$project_cmake" -DOUT_FILE="$out/project.json" -P "$project_script"
copies=()
for ts in "${ts_files[@]}"; do
  cp "$ts" "$out/"
  copies+=("$out/$(basename "$ts")")
done
"$lupdate" -project "$out/project.json" "$@" -ts "${copies[@]}" >"$out/lupdate.log" 2>&1 ||
  { cat "$out/lupdate.log"; exit 1; }
# lupdate warns of a text it cannot read (a tr() it finds no context for).
if grep -v -e '^Updating ' -e '^    Found ' -e '^    Removed ' \
     -e '^lupdate warning: TS files from command line will override' "$out/lupdate.log"; then
  echo "FAIL: lupdate warned" >&2
  exit 1
fi

failed=0
for ts in "${copies[@]}"; do
  # The text of each message that lacks its translation, with its context.
  bad=$(awk '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /<translation/ {
      if ($0 ~ /type="(unfinished|vanished|obsolete)"/ || $0 ~ /<translation><\/translation>/ ||
          $0 ~ /<translation\/>/)
        print context ": " source
    }
    /<numerusform><\/numerusform>|<numerusform\/>/ { print context ": " source " (a number form)" }
  ' "$ts")
  if [ -n "$bad" ]; then
    echo "FAIL: $(basename "$ts") lacks translations of:" >&2
    echo "$bad" >&2
    failed=1
  fi
  count=$(grep -c '<message' "$ts" || true)
  echo "$(basename "$ts"): $count texts"
done
exit $failed
