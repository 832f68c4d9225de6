#!/usr/bin/env bash
# Plays the real program in a real window, from its launch to the flour, with the mouse. It follows
# the game by the sounds that the developer log names. Run it under xvfb-run.
set -euo pipefail
folder=$(mktemp -d)

# The graphics driver is unloaded at the end, which would make all that it holds look leaked.
ASAN_OPTIONS=detect_leaks=0 QUILLOMAR_DEBUG=1 SDL_AUDIODRIVER=dummy \
  "$1" --size 640x960 --save "$folder/save" 2>"$folder/log" &
game=$!
trap 'kill $game 2>/dev/null; cat "$folder/log"; rm -rf "$folder"' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name Quillomar)

# Points are pixels from the window's top left.
move() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.05; }
tap() { move "$1" "$2" && xdotool click 1; }
drag() {
  move "$1" "$2"
  xdotool mousedown 1
  for i in {1..20}; do move $(($1 + ($3 - $1) * i / 20)) $(($2 + ($4 - $2) * i / 20)); done
  xdotool mouseup 1
}

# until_heard SOUND ACTION...: like a child, it tries again until the game answers.
until_heard() {
  local sound=$1 patience=$((SECONDS + 240))
  shift
  until grep -qx "debug: Playing $sound" "$folder/log"; do
    kill -0 $game
    ((SECONDS < patience)) || { echo "Never heard $sound" && exit 1; }
    "$@"
    sleep 0.3
  done
}

until_heard UI/button_close true
until_heard Sounds/Home/play tap 320 830
until_heard Vo/4 true
until_heard Vo/choose tap 480 620
until_heard Vo/5 true
until_heard Vo/add_powder drag 520 330 320 560

# Being asked to end is a clean end, which saves the choice.
kill -TERM $game
wait $game
trap 'rm -rf "$folder"' EXIT
grep '"ChooseType": "horse_2"' "$folder/save/preferences.json"
if grep -E '^(error|warning):' "$folder/log"; then exit 1; fi
