#!/usr/bin/env bash
# Builds the benchmarks and runs each work side by side with its yardstick: fresh processes,
# repetitions interleaved in an order that turns with each repetition (a run can leave the
# machine slower or faster for the one after it, so no work always follows the same other),
# medians, folders on tmpfs, pinned to two cores (the machine kind the goals are for). Prints
# each work's median ratio beside its goal, with its spread (the smallest and the largest
# ratio of one repetition), and exits non-zero when a row misses its goal.
#
#   bench/run.sh                 BENCH_REPS=7 repetitions, cores BENCH_CPUS=0,1
#   BENCH_REPS=3 bench/run.sh    quicker, noisier
#   BENCH_ONLY=moves bench/run.sh  one part only: moves, read, paint or preview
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
  bench_read bench_preview first_paint_quorvix first_paint_minimal first_paint_controls >/dev/null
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
{ part read || part paint; } && pin "$bin/bench_tool" make "$work/huge" 1000000 15
bytes15=$("$bin/bench_tool" namebytes "$work/big15")
bytes30=$("$bin/bench_tool" namebytes "$work/big30")
bytesHuge=$({ part read || part paint; } && "$bin/bench_tool" namebytes "$work/huge" || echo 0)
# Journals for the starts: an empty one, and one of 1,000 runs (as many as it keeps).
mkdir -p "$work/state-empty"
part paint && pin "$bin/bench_tool" journal "$work/state-1000" "$work/journal-folder" 1000

# Moves: the group run through the shown window's click, the bare renameat2 loop and the perl
# rename tool over the same 10,000 names, each in a fresh folder; and a shift-by-one
# renumbering of 10,000 files (each name taken by the next file) beside the bare loop in the one
# order that works. The window runs on Qt's offscreen platform. The goals' yardstick is the bare
# loop made from the state the click starts from (bare-shown, shift-bare-shown: the same
# program's start, the window shown over the folder, then the loop in place of the click); the
# bare loop right after making the files, with the folder's entries hot, is shown beside it.
moves=10000
perl_expr='s/^file(\d{5})\.txt$/sprintf("gfile%s%05d.txt",$1,$1+1)/e'
for ((r = 0; r < reps; r++)); do
  part moves || break
  echo "moves, repetition $((r + 1)) of $reps" >&2
  for kind in $(turned $r bare bare-shown group perl shift-bare shift-bare-shown shift); do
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

# Reading: the file list beside a bare getdents64 read, its names sorted by strcasecmp (for a
# first reading) or not kept at all (for a reading again), and, for information, a read sorted
# by our own collation: the first reading of a fresh process (cold) and the median of three
# more (warm: the file list reads the unchanged folder again).
for ((r = 0; r < reps; r++)); do
  part read || part paint || break
  echo "reading, repetition $((r + 1)) of $reps" >&2
  for kind in $(turned $r bare read collated list); do
    if part read; then
      for f in huge big15; do
        out=$(pin "$bin/bench_read" $kind "$work/$f" 3)
        keep read-$kind-cold-$f "$(field cold_ms "$out")"
        keep read-$kind-warm-$f "$(field warm_ms "$out")"
      done
    fi
    for f in big15 big30; do
      [ $kind = bare ] || continue
      out=$(pin "$bin/bench_read" bare "$work/$f" 0)
      keep bare-$f-cold "$(field cold_ms "$out")"
    done
  done
done

# Start to first paint under Xvfb (no window manager): the program in an empty folder and in
# folders of 100,000 and 1,000,000 files, beside the page made of Qt's controls alone and the
# minimal Qt window. The group run's preview is shown on the same display.
if part paint || part preview; then
  exec 3>"$work/display"
  # Not through pin(): a function run in the background would leave Xvfb a grandchild that the
  # clean-up does not reach. -noreset: each program timed here is the server's only client, and
  # a server left by its last client starts over (some 18 ms, its keyboard maps compiled
  # again), which the next program's start would wait for at random; a desktop's server, with
  # the session's own clients on it, never does that between two programs.
  taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    >/dev/null 2>&1 &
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
  for kind in $(turned $r minimal controls empty journal big15 big30 huge); do
    state=$work/state-empty
    [ $kind = journal ] && state=$work/state-1000
    case $kind in
    minimal | controls) out=$(cd "$work/empty" && XDG_STATE_HOME=$state pin "$bin/bench_tool" time "$bin/first_paint_$kind") ;;
    empty | journal) out=$(cd "$work/empty" && XDG_STATE_HOME=$state pin "$bin/bench_tool" time "$bin/first_paint_quorvix") ;;
    *) out=$(cd "$work/$kind" && XDG_STATE_HOME=$state pin "$bin/bench_tool" time "$bin/first_paint_quorvix") ;;
    esac
    keep paint-$kind "$(field paint_ms "$out")"
    for s in "" 2 10 20; do
      keep anon$s-$kind "$(field anon${s}_kb "$out")"
      keep rss$s-$kind "$(field rss${s}_kb "$out")"
    done
  done
done

# The preview of a group run over 100,000 files beside making its plan alone.
for ((r = 0; r < reps; r++)); do
  part preview || break
  echo "preview, repetition $((r + 1)) of $reps" >&2
  for kind in $(turned $r plan preview); do
    out=$(pin "$bin/bench_preview" $kind "$work/big15")
    keep preview-$kind "$(field ms "$out")"
  done
done

m() { median "$1"; }
# Series made of others, one value per repetition: a - b, and a value repeated.
minus() { paste -d' ' "$work/s/$2" "$work/s/$3" | awk '{ print $1 - $2 }' >"$work/s/$1"; }
constant() { for ((r = 0; r < reps; r++)); do echo "$2"; done >"$work/s/$1"; }
# Each row: the work, its series and its yardstick's (one value per repetition, in files of
# $work/s), the unit, the goal's sense and bound ("-" for none: for information), and a
# series shown beside the first with its own ratio (RssAnon beside VmRSS), or nothing.
rows=$work/rows
row() { echo "$1|$work/s/$2|$work/s/$3|$4|$5|$6|${7:+$work/s/$7}" >>"$rows"; }
: >"$rows"
part moves && {
  row "group rename through the window's click, 10,000 files, no chains, journal included, vs a bare renameat2(RENAME_NOREPLACE) loop from the same state (the program started, the window shown over the folder)" moves-group moves-bare-shown ms "<=" 1.10
  row "group rename through the window's click, shift-by-one renumbering of 10,000 files, vs the bare loop in the right order from the same state" moves-shift moves-shift-bare-shown ms "<=" 1.15
  row "for information: the same group rename vs the bare loop right after making the files (the folder's entries hot)" moves-group moves-bare ms - -
  row "for information: the same shift-by-one renumbering vs the bare loop right after making the files" moves-shift moves-shift-bare ms - -
  row "perl rename tool, same 10,000 moves, vs the group rename" moves-perl moves-group ms ">=" 2.00
}
part paint && {
  row "start to first paint, empty folder, vs the page's own Qt controls alone (bench/first_paint_controls.cpp)" paint-empty paint-controls ms "<=" 1.05
  row "the same start with 1,000 runs in the journal, vs the same start with an empty journal" paint-journal paint-empty ms "<=" 1.02
  for f in big15 big30; do
    minus paint-$f-extra paint-$f paint-empty
    row "first paint of 100k files of ${f#big} bytes, minus the empty-folder start, vs a bare getdents64 read and strcasecmp sort" paint-$f-extra bare-$f-cold ms "<=" 1.30
  done
  # Memory: the names' bytes as a series, in KiB.
  constant bytes-added $(((bytesHuge - bytes15) / 1024))
  constant bytes-huge $((bytesHuge / 1024))
  minus rss-added rss-huge rss-big15
  minus anon-added anon-huge anon-big15
  row "resident memory (VmRSS) added from 100k to 1M files of 15 bytes shown, vs the added names' bytes; RssAnon beside" rss-added bytes-added KiB "<=" 1.50 anon-added
  minus rss-flat rss20-huge rss2-huge
  minus anon-flat anon20-huge anon2-huge
  row "resident memory (VmRSS) at 1M files, growth from 2 to 20 page switches, vs the names' bytes; RssAnon beside" rss-flat bytes-huge KiB "<=" 0.02 anon-flat
  for f in big15 big30; do
    n=${f#big}
    constant bytes-$f $(((n == 15 ? bytes15 : bytes30) / 1024))
    minus rss-$f-shown rss-$f rss-empty
    minus anon-$f-shown anon-$f anon-empty
    row "allocated memory (RssAnon), 100k names of $n bytes shown, minus the empty start, vs the names' bytes; VmRSS beside" anon-$f-shown bytes-$f KiB "<=" 2.00 rss-$f-shown
    minus anon-$f-flat anon20-$f anon10-$f
    minus rss-$f-flat rss20-$f rss10-$f
    row "allocated memory (RssAnon), 100k names of $n bytes, growth over ten more page switches, vs the names' bytes; VmRSS beside" anon-$f-flat bytes-$f KiB "<=" 0.10 rss-$f-flat
  done
}
part preview && {
  row "preview of a group run, 100,000 selected files, vs making their plan" preview-preview preview-plan ms "<=" 1.20
}
part read && {
  row "reading again an unchanged folder of 100k files into the list, vs a bare getdents64 read, no sort" read-list-warm-big15 read-read-warm-big15 ms "<=" 1.20
  row "reading again an unchanged folder of 1M files into the list, vs a bare getdents64 read, no sort" read-list-warm-huge read-read-warm-huge ms "<=" 1.20
  row "first reading of 1M files into the list (cold, first in the process), vs a bare getdents64 read and strcasecmp sort" read-list-cold-huge read-bare-cold-huge ms "<=" 1.30
  row "for information: a bare read of 1M files sorted by our own collation, vs a bare getdents64 read and strcasecmp sort" read-collated-cold-huge read-bare-cold-huge ms - -
}

echo
echo "Medians of $reps interleaved repetitions, cores $cpus, folders on $shm; the spread is the"
echo "smallest and the largest ratio of one repetition."
echo
echo "| Work | Quorvix | Yardstick | Ratio | Spread | Goal | |"
echo "|---|---|---|---|---|---|---|"
awk -F'|' '
  function load(file, v,   n, line) {
    n = 0
    while ((getline line < file) > 0) v[++n] = line + 0
    close(file)
    return n
  }
  function med(v, n,   i, j, t, w) {
    for (i = 1; i <= n; i++) w[i] = v[i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && w[j - 1] > w[j]; j--) { t = w[j]; w[j] = w[j - 1]; w[j - 1] = t }
    return n % 2 ? w[(n + 1) / 2] : (w[n / 2] + w[n / 2 + 1]) / 2
  }
  # The ratios of one repetition each: their median, smallest and largest.
  function ratios(a, na, b, nb,   i, r, n) {
    n = 0
    for (i = 1; i <= na && i <= nb; i++) if (b[i] != 0) r[++n] = a[i] / b[i]
    lo = hi = n ? r[1] : 0
    for (i = 2; i <= n; i++) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i] }
    return n ? med(r, n) : 0
  }
  function shown(x, unit) { return unit == "KiB" ? sprintf("%d KiB", x) : sprintf("%.3f %s", x, unit) }
  {
    delete a; delete b; delete c
    na = load($2, a); nb = load($3, b)
    ratio = ratios(a, na, b, nb); spread = sprintf("%.2f–%.2f×", lo, hi)
    ours = shown(med(a, na), $4); theirs = shown(med(b, nb), $4); rtext = sprintf("%.2f×", ratio)
    if ($7 != "") {
      nc = load($7, c)
      other = ($1 ~ /RssAnon beside/) ? "RssAnon" : "VmRSS"
      ours = ours sprintf(" (%s %s)", other, shown(med(c, nc), $4))
      rtext = rtext sprintf(" (%s %.2f×)", other, ratios(c, nc, b, nb))
      ratios(a, na, b, nb)
    }
    if ($5 == "-") {
      goal = "—"; verdict = "information"
    } else {
      ok = ($5 == "<=") ? ratio <= $6 : ratio >= $6
      if (!ok) missed++
      goal = sprintf("%s %.2f×", ($5 == "<=" ? "≤" : "≥"), $6); verdict = ok ? "ok" : "MISSED"
    }
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, ours, theirs, rtext, spread, goal, verdict
  }
  END { exit missed ? 1 : 0 }' "$rows" || status=$?
if part paint; then
  # No goal of its own: how much of the program's first paint is Qt's own cost for the page.
  echo
  awk -v c="$(m paint-controls)" -v q="$(m paint-empty)" -v y="$(m paint-minimal)" 'BEGIN {
    printf "For information: the main window'"'"'s shown page made of Qt'"'"'s own controls alone (bench/first_paint_controls.cpp) paints first after %.3f ms, %.2f× the minimal window; Quorvix %.2f× that.\n", c, c / y, q / c }'
fi
exit "${status:-0}"
