#!/usr/bin/env bash
# Measures the real game in a real X window with no GPU (Xvfb), with the sound as a user's system gives it:
# time from exec to the first frame's pixels on the screen over 7 launches, CPU while idle, while one piece is
# dragged at 60 moves/s, and over a board with 12 pieces down, and resident memory.
# Usage: bench/window_load.sh [path/to/quillfen]
set -euo pipefail
"$(dirname "$0")/../tools/install-deps" xvfb xdotool x11-utils
exe="${1:-build/src/quillfen}"
first_frame="$(dirname "$exe")/../bench/first_frame"
launches=7
work=$(mktemp -d)
xvfb=
game=
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# The server takes a free display itself and names it once it accepts clients; a run whose server has died
# would drive another one, so it stops instead.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
server_alive() { kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb is not running" >&2; exit 1; }; }
until [ "$(wc -l <"$work/display")" -ge 1 ]; do server_alive; sleep 0.01; done
export DISPLAY=":$(cat "$work/display")"

[ -x "$first_frame" ] || { echo "$first_frame is missing: build the benchmarks first" >&2; exit 1; }
times=()
for _ in $(seq "$launches"); do
  server_alive
  time=$("$first_frame" "$exe") || { echo "the game showed no frame" >&2; exit 1; }
  times+=("$time")
done
echo "exec to the first frame on screen, ms: ${times[*]}"
echo "median: $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (launches + 1) / 2 ))p") ms"

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
cpu_over() {  # percent of one core used over $1 seconds while "$2" runs in the background
  local before after
  before=$(ticks)
  "${@:2}" >/dev/null 2>&1 &
  local driver=$!
  sleep "$1"
  kill "$driver" 2>/dev/null || true
  wait "$driver" 2>/dev/null || true
  after=$(ticks)
  echo "$(( (after - before) * 100 / hz / $1 ))"
}
drag_loop() {  # moves the held pointer back and forth at 60 moves/s
  local x
  while true; do
    for x in $(seq 300 4 700) $(seq 700 -4 300); do xdotool mousemove "$x" 400; sleep 0.0166; done
  done
}
idle() { while true; do sleep 0.2; done; }

server_alive
"$exe" >/dev/null 2>&1 &
game=$!
sleep 3
server_alive
echo "idle home screen: $(cpu_over 5 idle)% of a core"
xdotool mousemove 230 380 click 1   # the first card
sleep 2
xdotool mousemove 160 55 mousedown 1
echo "one piece dragged at 60 moves/s: $(cpu_over 5 drag_loop)% of a core"
xdotool mouseup 1
# Twelve pieces down: six from the tray's first page, six from its second.
for page in 1 2; do
  for i in 0 1 2 3 4 5; do
    xdotool mousemove $((160 + i * 139)) 55 mousedown 1 mousemove $((120 + i * 150)) $((250 + page * 120)) \
      mousemove $((130 + i * 150)) $((260 + page * 120)) mouseup 1
    sleep 0.1
  done
  xdotool mousemove 970 55 click 1
  sleep 1.5
done
xdotool mousemove 60 55 click 1
sleep 1.5
xdotool mousemove 160 55 mousedown 1
echo "one piece dragged over a 12-piece board: $(cpu_over 5 drag_loop)% of a core"
xdotool mouseup 1
sleep 1
echo "idle board: $(cpu_over 5 idle)% of a core"
echo "resident memory: $(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$game/status") MiB"
server_alive
