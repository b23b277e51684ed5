#!/usr/bin/env bash
# What the two programs say to bad options, a missing display and a failing script.
# usage: command_line_test.sh BIN-FOLDER
set -uo pipefail
bin=$1
cd "$(mktemp -d)" && trap 'rm -rf "$PWD"' EXIT
failed=0

# expect STATUS TEXT COMMAND...: the command ends with that status, and with one line that holds the text.
expect() {
    local status=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1)
    if [ $? != "$status" ] || [[ $output != *"$text"* || $output == *$'\n'* ]]; then
        echo "$*: expected status $status and one line with '$text', got: $output"
        failed=1
    fi
}

printf '[device]\nnetwrok = "wifi"\n' >misspelt.toml
for program in kiro kiro-drive; do
    expect 2 --colour "$bin/$program" --colour
    expect 2 Nowhere "$bin/$program" --scene Nowhere
    expect 2 WIDTHxHEIGHT "$bin/$program" --size 1280
    expect 2 device.netwrok "$bin/$program" --settings misspelt.toml
done
expect 2 --date "$bin/kiro-drive" --date tomorrow
expect 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/kiro" --data-dir data
expect 1 '"ok":false' "$bin/kiro-drive" <<<$'tap Nothing\nlook'
expect 0 '"scene":"SplashScene"' "$bin/kiro-drive" <<<$'# a comment\n\nlook'
exit $failed
