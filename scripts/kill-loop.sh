#!/usr/bin/env bash
# Kills the game with SIGKILL around its first save over a damaged main record that stands
# beside a good backup, again and again, and counts the kills after which no key holds a
# readable copy of the player's progress (900,000 G). After each kill the game is started
# again on the folder: it must remove the temporary files that the kill left, and go on with
# the progress (the main menu, not a new player's tutorial).
#
#   scripts/kill-loop.sh [KILLS] [BINARY]     (make kill-loop KILLS=1000)
set -euo pipefail

KILLS=${1:-1000}
BIN=${2:-build/lumora}
[ -x "$BIN" ] || { echo "kill-loop: no game binary at $BIN (make build)" >&2; exit 1; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/lumora-kill-loop.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
DATA=$WORK/data
MAIN=_pivanu_mivvelad2_0_
BACKUP=${MAIN}_bak
GOLD=900000

# Four members, twelve stages, the tutorial seen and 900,000 G; key symbol 'H'.
GOOD='HCLKLkOOPRRSTUVWXYZabcdefghijklmno0qrsxvwxyz01234567899-DOBCDEFGHIJKPaNOPQRSTUnpVcZabctefghijklmn'

layout() {
    rm -rf "$DATA"
    mkdir -p "$DATA"
    printf 'lumora-record 1\nsavedata\t%s\n' "$GOOD" >"$DATA/$BACKUP.rec"
    printf 'lumora-record 1\nsavedata\t!!bad\n' >"$DATA/$MAIN.rec"
}

# The save text's rules: a key symbol, 4 symbols of the 24-bit sum, 4 of the count, then one
# symbol per value; the symbol at position p stands for (value + key + p) mod 64.
CODE='ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_'
declare -A INDEX
for ((i = 0; i < 64; i++)); do INDEX[${CODE:i:1}]=$i; done

# Sets GOT to the gold of the record file $1, or -1 when it holds no readable user record.
gold_of() {
    GOT=-1
    [ -f "$1" ] || return 0
    local text c k p v sum=0 n
    text=$(sed -n 's/^savedata\t//p' "$1" | head -n 1)
    local -a vals=()
    c=${text:0:1}
    [[ $c == [A-Za-z0-9_-] ]] || return 0
    k=${INDEX[$c]}
    for ((p = 1; p < ${#text}; p++)); do
        c=${text:p:1}
        [[ $c == [A-Za-z0-9_-] ]] || return 0
        vals+=($(((INDEX[$c] - k - p + 128) % 64)))
    done
    ((${#vals[@]} >= 8)) || return 0
    local s=$((vals[0] + 64 * vals[1] + 4096 * vals[2] + 262144 * vals[3]))
    n=$((vals[4] + 64 * vals[5] + 4096 * vals[6] + 262144 * vals[7]))
    ((n == 88 && ${#vals[@]} >= 8 + n)) || return 0
    for ((p = 8; p < 8 + n; p++)); do sum=$((sum + vals[p])); done
    ((sum % 16777216 == s && vals[8] >= 1)) || return 0
    GOT=0
    for ((p = 5; p >= 0; p--)); do GOT=$((GOT * 1000 + vals[8 + 45 + 2 * p] + 64 * vals[8 + 46 + 2 * p])); done
}

# Seconds since the epoch, with nanoseconds; sums in awk (no bc on a fresh system).
now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# The title's start button (web mode) once the title has faded in; the first save follows.
printf '80 tap 337 192\n' >"$WORK/start.txt"

# Calibration: how long a run takes up to just before and just after its first save.
run_until() {
    layout
    local t0
    t0=$(now)
    "$BIN" --headless --data "$DATA" --input "$WORK/start.txt" --frames "$1" 2>/dev/null
    calc "$(now) - $t0"
}
before=0 after=0
for _ in 1 2 3; do
    before=$(calc "$before + $(run_until 81)")
    after=$(calc "$after + $(run_until 84)")
done
from=$(calc "$before / 3 - 0.030")
span=$(calc "$after / 3 - $from")
printf 'kill-loop: %d kills from %.3f s to %.3f s into a run\n' "$KILLS" "$from" "$(calc "$from + $span")"

lost=0 leftovers=0 left_after=0 tutorial=0 untouched=0 moved=0 saved=0
for ((kill = 1; kill <= KILLS; kill++)); do
    layout
    delay=$(calc "$from + $span * $RANDOM / 32767")
    "$BIN" --headless --data "$DATA" --input "$WORK/start.txt" --frames 200 >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    # Where the kill landed: before the first save, after the damaged main was moved aside, or later.
    if [ -f "$DATA/$MAIN.rec.unreadable" ]; then
        gold_of "$DATA/$MAIN.rec"
        if ((GOT >= 0)); then saved=$((saved + 1)); else moved=$((moved + 1)); fi
    else
        untouched=$((untouched + 1))
    fi
    readable=0
    for key in "$MAIN" "$BACKUP"; do
        gold_of "$DATA/$key.rec"
        ((GOT >= GOLD)) && readable=1
    done
    ((readable)) || { lost=$((lost + 1)); echo "kill $kill: no readable copy left" >&2; ls -la "$DATA" >&2; }
    found=$(find "$DATA" -name '*.rec.tmp*' | wc -l)
    leftovers=$((leftovers + found))

    # The next start: it cleans up and goes on with the progress.
    trace=$("$BIN" --headless --data "$DATA" --input "$WORK/start.txt" --frames 90 --trace - 2>/dev/null)
    grep -q ' stage 12 ' <<<"$trace" && tutorial=$((tutorial + 1))
    left_after=$((left_after + $(find "$DATA" -name '*.rec.tmp*' | wc -l)))
done

echo "kill-loop: $KILLS kills: $untouched before the first save touched a file, $moved with the damaged main" \
    "moved aside and the new one not yet written, $saved after the first save"
echo "kill-loop: temporary files left by the kills: $leftovers; left after the next start: $left_after"
echo "kill-loop: kills with no readable copy: $lost; next starts that began a new player's tutorial: $tutorial"
((lost == 0 && tutorial == 0 && left_after == 0))
