#!/usr/bin/env bash
# A short libFuzzer run from the seed corpus. What it adds goes to a scratch corpus, new on
# every run; an input that fails is kept as crash-* (or leak-*, timeout-*) in the work folder.
#   tests/fuzz/run.sh path/to/fuzz_numbertext seconds seed-corpus work-folder
set -euo pipefail
fuzzer=$1
seconds=$2
seeds=$3
work=$4

rm -rf "$work/found"
mkdir -p "$work/found"
# -timeout: an input that takes 10 s is a hang, kept as timeout-*, long before ctest's TIMEOUT
# would end the run with nothing kept (a number text takes microseconds).
if ! "$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/found" "$seeds" >"$work/fuzz.log" 2>&1; then
    tail -n 60 "$work/fuzz.log"
    shopt -s nullglob
    echo "The fuzzer found a failing input:" "$work"/{crash,leak,timeout,oom}-* >&2
    exit 1
fi
grep -E '^(Done|stat::(number_of_executed_units|new_units_added))' "$work/fuzz.log"
