#!/usr/bin/env bash
# What `make test` runs: the three trees' builds and tests one after another, each to its end
# even when an earlier one failed, with their whole output; then a verdict, a line a tree
# (what ran, how many passed), and status 1 when any part failed.
#
#   scripts/run-tests.sh     (make test; MAKE names the make to call, JOBS passes through it)
set -uo pipefail
cd "$(dirname "$0")/.."
MAKE=${MAKE:-make}
LOG=$(mktemp "${TMPDIR:-/tmp}/lumora-tests.XXXXXX")
trap 'rm -f "$LOG"' EXIT

verdicts=()
failed=0

# The figures of ctest's summary: "N% tests passed, F tests failed out of T", and the skipped.
ctest_figures() {
    local line total bad skipped
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$LOG" | tail -n 1)
    [ -n "$line" ] || return 1
    total=${line##* out of }
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    skipped=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$LOG")
    echo "ctest, $total tests: $((total - bad - skipped)) passed, $skipped skipped, $bad failed"
}

# The figures of node's test runner: "ℹ tests N" as a terminal shows them, "# tests N" in its TAP
# form (its output through a pipe, as here), and so on.
node_figure() { grep -E "^(ℹ|#) $1 [0-9]+$" "$LOG" | tail -n 1 | awk '{print $3}'; }
node_figures() {
    local tests
    tests=$(node_figure tests)
    [ -n "$tests" ] || return 1
    echo "node --test, $tests tests: $(node_figure pass) passed, $(node_figure skipped) skipped," \
        "$(node_figure cancelled) cancelled, $(node_figure fail) failed"
}

# part LABEL TARGET FIGURES: runs `make TARGET`, then notes its verdict line.
part() {
    local label=$1 target=$2 figures=$3 status summary
    echo "== $label: make $target"
    "$MAKE" --no-print-directory "$target" 2>&1 | tee "$LOG"
    status=${PIPESTATUS[0]}
    summary=$($figures) || summary="no tests ran"
    if [ "$status" -eq 0 ]; then
        verdicts+=("$label: passed; $summary")
    else
        failed=1
        verdicts+=("$label: FAILED (status $status); $summary")
    fi
}

part "normal tree (build/)" test-default ctest_figures
part "sanitizer tree (build-asan/)" test-asan ctest_figures
part "web page (build-web/), browser check" test-web node_figures

echo
echo "== make test: verdict"
printf '%s\n' "${verdicts[@]}"
exit "$failed"
