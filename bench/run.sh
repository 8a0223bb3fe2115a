#!/usr/bin/env bash
# Builds the benchmarks and runs each work side by side with its yardstick: fresh processes,
# repetitions interleaved in an order that turns with each repetition (a run can leave the
# machine slower or faster for the one after it, so no work always follows the same other),
# medians, folders on tmpfs, pinned to two cores (the machine kind the goals are for). Prints each work's ratio beside its goal and exits non-zero when a row
# misses its goal.
#
#   bench/run.sh                 BENCH_REPS=7 repetitions, cores BENCH_CPUS=0,1
#   BENCH_REPS=3 bench/run.sh    quicker, noisier
#   BENCH_ONLY=moves bench/run.sh  one part only: moves, read or paint
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVIX_BUILD_DIR:-$root/build}
reps=${BENCH_REPS:-7}
cpus=${BENCH_CPUS:-0,1}
shm=${BENCH_TMPFS:-/dev/shm}

need=()
for p in xvfb rename; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
"$root/tools/deps.sh"
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${need[@]}" >/dev/null
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${QUORVIX_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target bench_tool bench_moves \
  bench_read first_paint_quorvix first_paint_minimal first_paint_controls >/dev/null
bin=$build/bench
only=${BENCH_ONLY:-}
part() { [ -z "$only" ] || [ "$only" = "$1" ]; }

work=$(mktemp -d "$shm/quorvix-bench-XXXXXX")
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The group run records itself in a rename journal of its own, on the same tmpfs.
export XDG_STATE_HOME=$work/state
pin() { taskset -c "$cpus" "$@"; }
# The works of repetition r, in their order turned by r places.
turned() {
  local r=$1
  shift
  local works=("$@") i
  for ((i = 0; i < ${#works[@]}; i++)); do echo "${works[$(((i + r) % ${#works[@]}))]}"; done
}

# Samples: one file per measure, one value per line.
mkdir -p "$work/s" "$work/run"
keep() { echo "$2" >>"$work/s/$1"; }
field() { sed -n "s/.*$1=\([0-9.-]*\).*/\1/p" <<<"$2"; }
median() { sort -g "$work/s/$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Making the folders in $work ..." >&2
mkdir -p "$work/empty"
pin "$bin/bench_tool" make "$work/big15" 100000 15
pin "$bin/bench_tool" make "$work/big30" 100000 30
part read && pin "$bin/bench_tool" make "$work/huge" 1000000 15
bytes15=$("$bin/bench_tool" namebytes "$work/big15")
bytes30=$("$bin/bench_tool" namebytes "$work/big30")

# Moves: the group run through the shown window's click, the bare renameat2 loop and the perl
# rename tool over the same 10,000 names, each in a fresh folder; and a shift-by-one
# renumbering of 10,000 files (each name taken by the next file) beside the bare loop in the one
# order that works. The window runs on Qt's offscreen platform.
moves=10000
perl_expr='s/^file(\d{5})\.txt$/sprintf("gfile%s%05d.txt",$1,$1+1)/e'
for ((r = 0; r < reps; r++)); do
  part moves || break
  echo "moves, repetition $((r + 1)) of $reps" >&2
  for kind in $(turned $r bare group perl shift-bare shift); do
    d=$work/run/moves-$kind-$r
    if [ $kind = perl ]; then
      "$bin/bench_moves" make "$d" $moves
      out=$(cd "$d" && pin "$bin/bench_tool" time rename "$perl_expr" file*.txt)
      "$bin/bench_moves" check "$d" $moves
      keep moves-perl "$(field wall_ms "$out")"
    else
      out=$(QT_QPA_PLATFORM=offscreen pin "$bin/bench_moves" $kind "$d" $moves 2>/dev/null)
      keep moves-$kind "$(field ms "$out")"
    fi
    rm -rf "$d"
  done
done

# Reading: the file list beside a bare read and sort in the list's own order, the first
# reading of a fresh process (cold) and the median of three more (warm).
for ((r = 0; r < reps; r++)); do
  part read || part paint || break
  echo "reading, repetition $((r + 1)) of $reps" >&2
  for kind in $(turned $r bare list); do
    if part read; then
      out=$(pin "$bin/bench_read" $kind "$work/huge" 3)
      keep read-$kind-cold "$(field cold_ms "$out")"
      keep read-$kind-warm "$(field warm_ms "$out")"
    fi
    for f in big15 big30; do
      [ $kind = bare ] || continue
      out=$(pin "$bin/bench_read" bare "$work/$f" 0)
      keep bare-$f-cold "$(field cold_ms "$out")"
    done
  done
done

# Start to first paint under Xvfb (no window manager): the program in an empty folder and in
# folders of 100,000 files, beside the minimal Qt window.
if part paint; then
  exec 3>"$work/display"
  # Not through pin(): a function run in the background would leave Xvfb a grandchild that the
  # clean-up does not reach.
  taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for i in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
  export XDG_RUNTIME_DIR=$work/xdg
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
fi
for ((r = 0; r < reps; r++)); do
  part paint || break
  echo "first paint, repetition $((r + 1)) of $reps" >&2
  for kind in $(turned $r minimal controls empty big15 big30); do
    if [ $kind = minimal ] || [ $kind = controls ]; then
      out=$(cd "$work/empty" && pin "$bin/bench_tool" time "$bin/first_paint_$kind")
    else
      out=$(cd "$work/$kind" && pin "$bin/bench_tool" time "$bin/first_paint_quorvix")
    fi
    keep paint-$kind "$(field paint_ms "$out")"
    keep rss-$kind "$(field anon_kb "$out")"
    keep rss10-$kind "$(field anon10_kb "$out")"
    keep rss20-$kind "$(field anon20_kb "$out")"
  done
done

m() { median "$1"; }
# Each row: the work, our figure, the yardstick's, the ratio, the goal's sense and bound.
rows=$work/rows
{
  part moves && {
  echo "group rename through the window's click, 10,000 files, no chains, journal included, vs a bare renameat2(RENAME_NOREPLACE) loop|$(m moves-group) ms|$(m moves-bare) ms|$(m moves-group)|$(m moves-bare)|<=|1.10"
  echo "group rename through the window's click, shift-by-one renumbering of 10,000 files, vs the bare loop in the right order|$(m moves-shift) ms|$(m moves-shift-bare) ms|$(m moves-shift)|$(m moves-shift-bare)|<=|1.15"
  echo "perl rename tool, same 10,000 moves, vs the group rename|$(m moves-perl) ms|$(m moves-group) ms|$(m moves-perl)|$(m moves-group)|>=|2.00"
  }
  part paint && {
  echo "start to first paint, empty folder, vs a minimal Qt window|$(m paint-empty) ms|$(m paint-minimal) ms|$(m paint-empty)|$(m paint-minimal)|<=|1.30"
  for f in big15 big30; do
    n=${f#big}
    extra=$(awk "BEGIN { print $(m paint-$f) - $(m paint-empty) }")
    echo "start to first paint, 100k files of $n bytes, minus the empty start, vs a bare cold read and sort|$extra ms|$(m bare-$f-cold) ms|$extra|$(m bare-$f-cold)|<=|1.30"
  done
  for f in big15 big30; do
    n=${f#big}
    bytes=$((n == 15 ? bytes15 : bytes30))
    for s in rss rss10; do
      grow=$(($(m $s-$f) - $(m $s-empty)))
      what="allocated memory, 100k names of $n bytes shown, minus the empty start, vs the names' bytes"
      [ $s = rss10 ] && what="allocated memory, the same after ten page switches, vs the names' bytes"
      echo "$what|$grow KiB|$((bytes / 1024)) KiB|$((grow * 1024))|$bytes|<=|2.00"
    done
    grow=$(($(m rss20-$f) - $(m rss10-$f)))
    echo "allocated memory, 100k names of $n bytes, growth over ten more page switches, vs the names' bytes|$grow KiB|$((bytes / 1024)) KiB|$((grow * 1024))|$bytes|<=|0.10"
  done
  }
  part read && {
  echo "read of 1M files into the list, warm, vs a bare read and sort|$(m read-list-warm) ms|$(m read-bare-warm) ms|$(m read-list-warm)|$(m read-bare-warm)|<=|1.20"
  echo "read of 1M files into the list, cold (first in the process), vs a bare read and sort|$(m read-list-cold) ms|$(m read-bare-cold) ms|$(m read-list-cold)|$(m read-bare-cold)|<=|1.20"
  }
  true
} >"$rows"

echo
echo "Medians of $reps interleaved repetitions, cores $cpus, folders on $shm."
echo
echo "| Work | Quorvix | Yardstick | Ratio | Goal | |"
echo "|---|---|---|---|---|---|"
awk -F'|' '
  {
    ratio = $5 != 0 ? $4 / $5 : 0
    ok = ($6 == "<=") ? ratio <= $7 : ratio >= $7
    if (!ok) missed++
    printf "| %s | %s | %s | %.2f× | %s %.2f× | %s |\n", $1, $2, $3, ratio, ($6 == "<=" ? "≤" : "≥"), $7, ok ? "ok" : "MISSED"
  }
  END { exit missed ? 1 : 0 }' "$rows" || status=$?
if part paint; then
  # No goal of its own: how much of the program's first paint is Qt's own cost for the page.
  echo
  awk -v c="$(m paint-controls)" -v q="$(m paint-empty)" -v y="$(m paint-minimal)" 'BEGIN {
    printf "For information: the main window'"'"'s shown page made of Qt'"'"'s own controls alone (bench/first_paint_controls.cpp) paints first after %.3f ms, %.2f× the minimal window; Quorvix %.2f× that.\n", c, c / y, q / c }'
fi
exit "${status:-0}"
