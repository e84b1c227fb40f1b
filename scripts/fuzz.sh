#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs them for a bounded
# time: three quarters of it the keystroke fuzzer over fuzz/corpus, in half the
# cores' worth of forked workers, the rest the command-line fuzzer over
# fuzz/corpus-command-line. Fails on any crash, hang, leak or undefined
# behaviour; the input that caused it is left in the work folder.
#
# Usage: scripts/fuzz.sh [SECONDS] [BUILD_DIR]   (default 120 s, build-fuzz)
# New inputs found on the way go to a scratch copy of the corpus, so the kept
# corpus changes only when someone adds a file to it on purpose.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-120}
build=${2:-build-fuzz}

if ! command -v clang++ >/dev/null 2>&1 ||
  ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  as_root=""
  [ "$(id -u)" -eq 0 ] || as_root="sudo"
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    clang libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DTALVORIN_FUZZ=ON -DTALVORIN_SANITIZE=ON \
  -DTALVORIN_WINDOW=OFF -DTALVORIN_BENCHMARKS=OFF -DTALVORIN_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_keys fuzz_command_line

work=$(mktemp -d "${TMPDIR:-/tmp}/talvorin-fuzz.XXXXXX")
mkdir -p "$work/keys" "$work/command-line" "$work/findings"
cp fuzz/corpus/* "$work/keys/"
cp fuzz/corpus-command-line/* "$work/command-line/"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
key_seconds=$((seconds * 3 / 4))
line_seconds=$((seconds - key_seconds))
workers=$(($(nproc) / 2))
((workers >= 1)) || workers=1

# Every kept input first, on its own; then new ones for the time given.
"$build/fuzz/fuzz_keys" -runs=0 fuzz/corpus
"$build/fuzz/fuzz_command_line" -runs=0 fuzz/corpus-command-line
status=0
"$build/fuzz/fuzz_keys" -dict=fuzz/keys.dict -fork="$workers" -max_total_time="$key_seconds" \
  -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/findings/" \
  "$work/keys" 2>&1 | tee "$work/keys.log" | grep -E '^#[0-9]+:|^INFO: exiting|ERROR' | tail -n 3 ||
  true
grep -q '^INFO: exiting: 0' "$work/keys.log" || status=1
"$build/fuzz/fuzz_command_line" -dict=fuzz/command_line.dict -max_total_time="$line_seconds" \
  -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/findings/" \
  "$work/command-line" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
  echo "fuzz.sh: finding(s) in $work/findings (logs in $work):" >&2
  ls -l "$work/findings" >&2
  exit 1
fi
rm -rf "$work"
echo "fuzz.sh: no findings in ${seconds} s"
