#!/usr/bin/env bash
# Renders the game's screens in all seven languages at 1080x1920 and 1080x2340 into screenshots/
# (git-ignored). Usage: tools/screenshots.sh [SCREEN...]; the screens are the names in
# tools/fitcheck-screens.txt (default: all). The window's script runs in real time, so the round
# screens take a few seconds each; eight run at once.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${BLURT_BIN:-$here/build/src/app/blurt}
if [ ! -x "$bin" ]; then
  cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
  cmake --build "$here/build" -j 8 --target blurt
fi
out="$here/screenshots"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

wanted=("$@")
jobs="$tmp/jobs"
: > "$jobs"
while IFS='|' read -r name steps; do
  name=$(echo "$name" | sed "s/^[[:space:]]*//; s/[[:space:]]*$//")
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $name "* ]]; then continue; fi
  echo "$steps" | tr ';' '\n' | sed 's/^ *//' > "$tmp/$name.blurt"
  for lang in en-US ru-RU de-DE fr-FR es-ES pt-BR it-IT; do
    for size in 1080x1920 1080x2340; do
      echo "$name $lang $size" >> "$jobs"
    done
  done
done < "$here/tools/fitcheck-screens.txt"

export bin tmp out
xargs -P 8 -L 1 bash -c '
  name=$0 lang=$1 size=$2
  png="$out/$name-${lang%%-*}-$size.png"
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --size "$size" --lang "$lang" \
       --date 2025-05-01T12:00 --script "$tmp/$name.blurt" --screenshot "$png" --quit \
       >"$tmp/$name-$lang-$size.log" 2>&1; then
    echo "$png"
  else
    echo "FAILED $name $lang $size: $(grep -m1 "script line\|blurt:" "$tmp/$name-$lang-$size.log")"
  fi' < "$jobs"
