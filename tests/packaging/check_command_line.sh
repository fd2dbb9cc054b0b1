#!/usr/bin/env bash
# Runs the built program's command line the way a user or a launcher does,
# always without a display, which --help, --version and mistakes must not need.
# Usage: check_command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$scratch

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run ARGS...: sets status, out and err.
run() {
  "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(<"$scratch/out") err=$(<"$scratch/err")
}

# Stops with 0 and prints: ARGS | a piece of standard output.
while IFS='|' read -r args expected; do
  read -ra words <<<"$args"
  run "${words[@]}"
  ((status == 0)) || fail "widmark $args: status $status, not 0 ($err)"
  [[ $out == *"$expected"* ]] || fail "widmark $args prints no '$expected': $out"
  [[ -z $err ]] || fail "widmark $args writes to standard error: $err"
done <<EOF_CASES
--help|Usage:
--help|--version
-h|--help
--help -platform offscreen -style Fusion|Usage:
-reverse --version|widmark $version
EOF_CASES

for args in --version -v; do
  run $args
  [[ $status == 0 && $out == "widmark $version" ]] \
    || fail "widmark $args: status $status, output '$out', not 'widmark $version'"
done

# Refused with 2 and a message naming what was wrong: ARGS | the name.
while IFS='|' read -r args named; do
  read -ra words <<<"$args"
  run "${words[@]}"
  ((status == 2)) || fail "widmark $args: status $status, not 2"
  [[ $err == *"$named"* ]] || fail "widmark $args: the message does not name '$named': $err"
  [[ -z $out ]] || fail "widmark $args writes to standard output: $out"
done <<EOF_CASES
--frobnicate|frobnicate
-x|'x'
--help --no-such-option|no-such-option
results.txt|results.txt
-platform|-platform
EOF_CASES

# Qt's own options still reach Qt: with no display the window can only open
# on the offscreen platform that -platform names, and then it keeps running
# until it is stopped.
timeout 3 "$program" -platform offscreen -style Fusion -reverse >"$scratch/out" 2>"$scratch/err"
status=$?
((status == 124)) || fail "the window did not stay open with Qt's options: status $status, $(<"$scratch/err")"

((failures == 0)) && echo "command line: every case as expected"
exit $((failures > 0))
