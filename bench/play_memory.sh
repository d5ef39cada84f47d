#!/usr/bin/env bash
# The game's peak memory over scripted play in the real window: the four pages of the bottom bar,
# the settings, the box history and a box opened to the end, round and round, for a while
# (five minutes unless told), at 540x960 and at 1080x1920 (the window resized as a player
# would). Prints the peak (VmHWM) and what the process holds at the end (VmRSS), in MiB, after
# the first minute and at the end, so that a rise shows. Every address the game uses points at
# a closed port of 127.0.0.1.
# Usage: DISPLAY=:N bench/play_memory.sh [seconds] [path/to/scrappers ...]   (several: in turn)
# The display must hold a 1080x1920 window whole (Xvfb :N -screen 0 1280x2048x24), or the taps
# on its lower half land nowhere.
set -euo pipefail
seconds=${1:-300}
shift || true
apps=("$@")
[ ${#apps[@]} -gt 0 ] || apps=("$(dirname "$0")/../build/src/app/scrappers")
[ -n "${DISPLAY:-}" ] || { echo "play_memory: needs DISPLAY (Xvfb will do)" >&2; exit 2; }
for v in SCRAPPERS_PROBE_URL SCRAPPERS_RATE_URL SCRAPPERS_POLICY_URL SCRAPPERS_TERMS_URL \
         SCRAPPERS_STORE_PAGE_URL SCRAPPERS_CONFIG_URL; do export "$v=http://127.0.0.1:9/"; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mib() { awk -v k="$2:" '$1 == k {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# Taps at a design point (1080x1920) of the window.
tap() {  # window width x y
  local scale
  scale=$(echo "$2 / 1080" | bc -l)
  xdotool mousemove --window "$1" "$(printf '%.0f' "$(echo "$3 * $scale" | bc -l)")" \
    "$(printf '%.0f' "$(echo "$4 * $scale" | bc -l)")" click 1
  sleep 0.6
}

# A first start asks for a nickname and the terms before anything else takes a tap.
nickname() {  # window width
  tap "$1" "$2" 540 770
  xdotool type --delay 50 Player  # keys go to the window under the pointer
  xdotool key Return
  sleep 0.5
  tap "$1" "$2" 208 948   # the terms
  tap "$1" "$2" 540 1300  # confirm
  sleep 1
}

# One round: every page, the settings and back, the history and back, a free box to the end.
round() {  # window width
  local w=$1 s=$2
  for page in 135 675 945 405; do tap "$w" "$s" "$page" 1860; sleep 1; done  # shop, quests, roster, home
  tap "$w" "$s" 988 96; sleep 1                                                 # settings
  xdotool key Escape; sleep 1
  tap "$w" "$s" 964 1682; sleep 1                                               # history
  xdotool key Escape; sleep 1
  tap "$w" "$s" 114 1450                                                       # the free box
  for _ in $(seq 12); do tap "$w" "$s" 540 960; done
}

printf '%-10s %10s %10s %10s %10s  %s\n' size peak_1min rss_1min peak_end rss_end program
for size in 540x960 1080x1920; do
  width=${size%x*}
  height=${size#*x}
  for app in "${apps[@]}"; do
    store="$work/store.db"
    rm -f "$store"
    "$app" --store "$store" --seed 1 --headless --frames 40 > /dev/null 2>&1
    "$app" --store "$store" --seed 1 > /dev/null 2>&1 &
    pid=$!
    id=""
    for _ in $(seq 50); do
      id=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -1) && [ -n "$id" ] && break
      sleep 0.1
    done
    xdotool windowmove "$id" 0 0
    [ "$width" = 540 ] || xdotool windowsize "$id" "$width" "$height"
    sleep 1
    nickname "$id" "$width"
    start=$(date +%s)
    peak1="" rss1=""
    while [ $(( $(date +%s) - start )) -lt "$seconds" ]; do
      round "$id" "$width"
      if [ -z "$peak1" ] && [ $(( $(date +%s) - start )) -ge 60 ]; then
        peak1=$(mib "$pid" VmHWM)
        rss1=$(mib "$pid" VmRSS)
      fi
    done
    printf '%-10s %10s %10s %10s %10s  %s\n' "$size" "${peak1:--}" "${rss1:--}" "$(mib "$pid" VmHWM)" \
      "$(mib "$pid" VmRSS)" "$app"
    kill -TERM "$pid"
    wait "$pid" || true
  done
done
