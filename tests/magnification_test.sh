#!/usr/bin/env bash
# Art reaches the screen at one texel to a pixel or finer, on small and large tablets: the world in a few places,
# the film library with its pictures, robot levels at every size (the first, and two whose large carpets lie in
# steep perspective, near and far); at the smallest and the largest, a few scenes
# that scale their art up (the cave's wall, far mountains, the mixer's bunting, the robot's castle), the time
# machine's flight into its full screen and its still there, and the spot-the-difference pictures from the host, which fill most of the screen.
# Pictures from the host are asked for and decoded at the size shown: the film library's, the cinema room's
# lowered screen, the podcast player's, and the Holodeck's wall of tiles coming near and its article.
# usage: magnification_test.sh BIN-FOLDER [SIZE...]
set -uo pipefail
bin=$(realpath "$1")
shift
sizes=("${@:-1024x768 1280x720 1920x1200 2560x1600}")
cd "$(mktemp -d)" && trap 'rm -rf "$PWD"' EXIT
failed=0

# Each "shot" draws a picture, and the "stats" after it answers with the most that a texel took in it.
world=$'until target ToggleShowNavigation 30\nwait 2\nstats\nshot a.png\nstats\n'
world+=$'drag 1000 600 100 600 0.3\nwait 3\nshot a.png\nstats\ndrag 100 600 1000 600 0.3\nwait 3\nshot a.png\nstats\n'
films=$'until target PlayVideo 30\nwait 2\nstats\nshot a.png\nstats\n'
room=$'until target ShowAktuelleSendung\nwait 1\ntap ShowAktuelleSendung\nuntil target SwitchSendung:3\nwait 4\nstats\nshot a.png\nstats\n'
player=$'until target PlayVideo 30\nwait 2\ntap PlayVideo\nwait 4\nstats\nshot a.png\nstats\n'
robot=$'until text Fahne\nwait 1\nstats\nshot a.png\nstats\n'
settled=$'wait 3\nstats\nshot a.png\nstats\nwait 4\nshot a.png\nstats\n'
# The time machine's camera flies into the cockpit's screen: on the way the cockpit fades before it would be
# coarse, and there only the clip is seen, and after its end its still from the host.
zoomed=$'until target ShowTimeMachine 60\nwait 3\ntap ShowHideCockpitUI\nuntil target ShowTimeMachine\n'
zoomed+=$'tap ShowTimeMachine\nstats\nwait 0.05\nshot a.png\nwait 0.05\nshot a.png\nwait 0.1\nshot a.png\n'
zoomed+=$'wait 0.2\nshot a.png\nwait 1\nshot a.png\nuntil target StopVideo 20\nwait 1\nshot a.png\n'
# And a trip from there shows its whirl no larger than its art allows.
zoomed+=$'tap Travel:0\nwait 1\nshot a.png\nstats\n'
# The wall for a few seconds, every frame drawn as the tiles come near; then an article, and further down it.
holodeck=$'until target HoloTheme 60\nwait 4\nstats\nwait 4\nstats\n'
holodeck+=$'tap HoloTheme\nuntil target HideArticleView 60\nwait 1.5\nstats\nshot a.png\nstats\n'
holodeck+=$'drag 120 650 120 150 0.2\nwait 1.5\nshot a.png\nstats\n'

# Crystals enough to open every level of the robot game.
mkdir progress
printf '{"ro_ki_pr": "%s"}' "$(seq -s ';' 100 179)" >progress/preferences.json

measure() {
    local size=$1 scene=$2 limit=$3 script=$4
    local data
    data=$(mktemp -d -p .) && cp progress/preferences.json "$data"
    answers=$("$bin/kiro-drive" --seed 1 --size "$size" --data-dir "$data" --scene "$scene" "${@:5}" <<<"$script" 2>/dev/null)
    most=$(grep -o '"magnification":[0-9.]*' <<<"$answers" | tail -n +2 | cut -d: -f2 | sort -g | tail -1)
    if [ -z "$most" ] || awk "BEGIN { exit !($most > $limit) }"; then
        echo "$scene at $size: texels magnified ${most:-(not measured)} times"
        failed=1
    fi
}

for size in ${sizes[@]}; do
    measure "$size" StartScene 1.0 "$world"
    measure "$size" Mediathek 1.0 "$films"
    measure "$size" DizoZodoLevel01 1.0 "$robot"
    measure "$size" HolodeckScene 1.0 "$holodeck" --draw
    measure "$size" DizoZodoLevel08 1.0 "$settled"
    measure "$size" DizoZodoLevel24 1.0 "$settled"
done
for size in 1024x768 2560x1600; do
    measure "$size" AktuelleSendungScene 1.0 "$room"
    measure "$size" AudioMediathek 1.0 "$player"
    for scene in PipeGameLevelSelectScene WakeboardMonthlyGameScene Zufallssendung DizoZodoSplashScreen \
        SpotTheDifferenceSpiel; do
        measure "$size" "$scene" 1.0 "$settled"
    done
    measure "$size" KiroZeitmaschine 1.0 "$zoomed"
done
exit $failed
