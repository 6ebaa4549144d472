#!/usr/bin/env bash
# A study computed in four shards through GNU parallel, as a cluster's nodes would
# run it, then joined with cat: byte for byte the single machine's CSV and JSON
# Lines.
#   shards_parallel.sh TERVOX_CALC
set -euo pipefail
calc=$1
if ! command -v parallel >/dev/null; then
  echo "FAIL: GNU parallel is missing (scripts/install-deps.sh installs it)"
  exit 1
fi
work=$(mktemp -d /tmp/tervox-shards.XXXXXX)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# 2 x 51 x 3 = 306 points, not a multiple of 4; compression ratio 1 stops a third
# of them, so stopped rows cross the shards' borders too.
study=(--decimal-separator , --sweep 'StSzhatia=1;16' --sweep Chastota=1500:4000:50
       --sweep 'Izbytokvoz=1,3;1,5;1,7')
"$calc" "${study[@]}" --csv "$work/whole.csv"
"$calc" "${study[@]}" --jsonl "$work/whole.jsonl"

# -q: the command's arguments reach the program as they are, ';' and all.
parallel --will-cite -q -j 4 "$calc" "${study[@]}" --shard '{}/4' \
  --csv "$work/part{}.csv" --jsonl "$work/part{}.jsonl" ::: 0 1 2 3

failures=0
for kind in csv jsonl; do
  cat "$work"/part{0,1,2,3}.$kind >"$work/joined.$kind"
  if cmp -s "$work/joined.$kind" "$work/whole.$kind"; then
    echo "ok: four shards of $kind joined are the whole study, $(wc -c <"$work/whole.$kind") bytes"
  else
    echo "FAIL: the joined $kind differs from the whole study's"
    cmp "$work/joined.$kind" "$work/whole.$kind" || true
    failures=$((failures + 1))
  fi
  for k in 0 1 2 3; do
    [[ -s $work/part$k.$kind ]] || { echo "FAIL: shard $k wrote no $kind"; failures=$((failures + 1)); }
  done
done
lines=$(wc -l <"$work/whole.csv")
[[ $lines -eq 307 ]] && echo "ok: 306 points and the header" \
  || { echo "FAIL: $lines lines in the whole CSV"; failures=$((failures + 1)); }
grep -c 'Floating point division by zero' "$work/whole.jsonl" | grep -qx 153 \
  && echo "ok: 153 stopped points" || { echo "FAIL: stopped points"; failures=$((failures + 1)); }
exit $((failures > 0))
