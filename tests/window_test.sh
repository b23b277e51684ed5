#!/usr/bin/env bash
# Starts the real program in a window, and clicks a switch of the settings with the mouse.
# usage: xvfb-run window_test.sh BIN-FOLDER
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

look=$(printf 'until target ToggleVideos\nlook\n' | "$bin/kiro-drive" --scene SettingsScene)
[[ $look =~ \"ToggleVideos\",\"x\":([0-9]+),\"y\":([0-9]+) ]]
x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}

"$bin/kiro" --scene SettingsScene --data-dir "$data" &
app=$!

# Clicks go nowhere until the window is there and its curtain has opened.
for _ in $(seq 120); do
    kill -0 "$app"
    if window=$(xdotool search --onlyvisible --name '^Kiro$'); then
        xdotool mousemove --window "$window" "$x" "$y" click 1 || true
    fi
    sleep 0.5
    if grep -rqs se_wl_vi "$data"; then
        kill "$app"
        wait "$app"
        exit
    fi
done
echo "The click did not reach the switch." >&2
exit 1
