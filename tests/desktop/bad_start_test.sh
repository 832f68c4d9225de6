#!/usr/bin/env bash
# A start that cannot work says in one line what to do, and fails.
game=$1
status=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refused() {
  local advice=$1 said
  shift
  if said=$(timeout 60 "$@" 2>&1) || [[ $said != *"$advice"* || $said == *$'\n'* ]]; then
    echo "'$*' should fail with one line about '$advice', but said: $said"
    status=1
  fi
}

refused "try --help" "$game" --colour
refused "640x960" "$game" --size 640
refused "640x960" "$game" --size 0x960
refused "--assets" "$game" --assets /nowhere
refused "no display" env SDL_VIDEODRIVER=x11 "$game"
refused "OpenGL ES" env SDL_VIDEODRIVER=dummy "$game"
(cd / && "$game" --help | grep -q -e --fullscreen) || status=1
exit $status
