#!/usr/bin/env bash
# The game's window at rest on the home screen, as a player's machine feels it: the share of one
# core it takes and the frames it runs per second, at 540x960 and 1080x1920 (the window resized
# as a player would), with the seasonal layers going on and with Reduce motion. Each figure is
# read from /proc between the 5th and the 15th second of a run; the frames per second come from
# two runs of --frames, a short and a long one. Every address the game uses points at a closed
# port of 127.0.0.1.
# Usage: DISPLAY=:N bench/window_at_rest.sh [path/to/scrappers ...]   (several: alternated)
set -euo pipefail
apps=("$@")
[ ${#apps[@]} -gt 0 ] || apps=("$(dirname "$0")/../build/src/app/scrappers")
[ -n "${DISPLAY:-}" ] || { echo "window_at_rest: needs DISPLAY (Xvfb will do)" >&2; exit 2; }
for v in SCRAPPERS_PROBE_URL SCRAPPERS_RATE_URL SCRAPPERS_POLICY_URL SCRAPPERS_TERMS_URL \
         SCRAPPERS_STORE_PAGE_URL SCRAPPERS_CONFIG_URL; do export "$v=http://127.0.0.1:9/"; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# A returning player's store, with Reduce motion on or off: the nickname chosen, so the home
# screen shows with no panel over it.
prepare() {  # app store reduced
  rm -f "$2"
  "$1" --store "$2" --seed 1 --headless --frames 40 > /dev/null 2>&1
  sqlite3 "$2" "INSERT OR REPLACE INTO kv(key, int_value) VALUES('ReducedMotion', $3);
                INSERT OR REPLACE INTO kv(key, int_value) VALUES('NicknameChosen', 1);"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

resize() {  # pid width height
  local id=""
  for _ in $(seq 50); do
    id=$(xdotool search --pid "$1" --onlyvisible 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ "$2" = 540 ] || xdotool windowsize "$id" "$2" "$3"
}

# Seconds to the "frames drawn" line of a run of `frames` frames.
frames_run() {  # app store width height frames
  local start end
  start=$(date +%s.%N)
  "$1" --store "$2" --seed 1 --frames "$5" > "$work/out" 2>/dev/null &
  local pid=$!
  resize "$pid" "$3" "$4"
  wait "$pid"
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# The share of one core between the 5th and the 15th second, in per cent.
at_rest_cpu() {  # app store width height
  "$1" --store "$2" --seed 1 > /dev/null 2>&1 &
  local pid=$!
  resize "$pid" "$3" "$4"
  sleep 5
  local before after
  before=$(cpu_ticks "$pid")
  sleep 10
  after=$(cpu_ticks "$pid")
  kill -TERM "$pid"
  wait "$pid" || true
  echo "($after - $before) * 100 / ($ticks * 10)" | bc -l
}

printf '%-10s %-10s %-14s %8s %8s  %s\n' size layers "" cpu_% fps program
for size in 540x960 1080x1920; do
  w=${size%x*}
  h=${size#*x}
  for reduced in 0 1; do
    for app in "${apps[@]}"; do
      store="$work/store.db"
      prepare "$app" "$store" "$reduced"
      cpu=$(at_rest_cpu "$app" "$store" "$w" "$h")
      short=$(frames_run "$app" "$store" "$w" "$h" 120)
      long=$(frames_run "$app" "$store" "$w" "$h" 720)
      fps=$(echo "600 / ($long - $short)" | bc -l)
      label=$([ "$reduced" = 1 ] && echo "reduce-motion" || echo "seasonal")
      printf '%-10s %-24s %8.1f %8.1f  %s\n' "$size" "$label" "$cpu" "$fps" "$app"
    done
  done
done
