#!/usr/bin/env bash
# Runs one fuzz target over its seeds from the shipped content:
#   fuzz/run.sh NAME [RUNS] [JOBS]     (defaults: 1000000 runs, 1 process)
# Built by `make fuzz` into build/fuzz/fuzz/. New inputs go to corpus-NAME there; a crash,
# leak or timeout leaves its input in that folder as crash-*, leak-* or timeout-*.
set -euo pipefail
name=${1:?which target: save_reader scene_data clip sound_database settings command_line picture sound_decoder stream replay_reader}
runs=${2:-1000000}
jobs=${3:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${BUILD:-$root/build}/fuzz/fuzz
supp=$(mktemp)
trap 'rm -f "$supp"' EXIT
cat "$root/scripts/sanitizers/lsan.supp" "$root/fuzz/lsan.supp" >"$supp"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$dir"
mkdir -p "corpus-$name"
# Pictures and sounds are kilobytes; longer inputs only slow their decoders down.
case "$name" in picture|sound_decoder) max_len=16384 ;; *) max_len=65536 ;; esac
fork=()
[ "$jobs" -gt 1 ] && fork=(-fork="$jobs")
"./fuzz_$name" -runs="$runs" "${fork[@]}" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
  -print_final_stats=1 -artifact_prefix="$dir/" "corpus-$name" "seeds/$name"
