#!/usr/bin/env bash
# Installs Kiro into a new folder as a desktop program, and checks what the desktop and the package make of it:
# the entry and the description pass their validators, the icon reads as Kiro's face at 16 and at 512 pixels, the
# installed programs run from there, and the package depends on every library that they load.
# usage: desktop_test.sh BUILD-FOLDER VERSION
set -uo pipefail
build=$(realpath "$1") version=$2
id=org.example.kiro
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
    echo "$*"
    failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
share=$prefix/share

# Hints are only advice, such as that an entry under two main categories shows in both.
output=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1)
[ $? = 0 ] && ! grep -qE ': (error|warning):' <<<"$output" || fail "the desktop entry: $output"
output=$(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) || fail "the metainfo: $output"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not the project's version $version"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop entry names another icon"
for size in 16 22 24 32 48 64 128 256 512; do
    [ -s "$share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "there is no icon of $size pixels"
done

# shares SIZE: the fractions of a fresh render of the icon that are opaque, and lagoon, sun, coral or dark.
shares() {
    rsvg-convert --width "$1" --height "$1" "$share/icons/hicolor/scalable/apps/$id.svg" |
        ffmpeg -v error -f png_pipe -i - -f rawvideo -pix_fmt rgba - | od -An -v -tu1 -w4 |
        awk '{ total++; if ($4 < 128) next; opaque++; r = $1; g = $2; b = $3
               if (g > r + 60 && b > r + 40) lagoon++
               else if (r > 200 && g > 150 && b < 130) sun++
               else if (r > 200 && r - g > 60 && b < 160) coral++
               if (r + g + b < 300) dark++ }
             END { printf "%d %.3f %.3f %.3f %.3f %.3f", total, opaque / total, lagoon / total, sun / total,
                   coral / total, dark / total }'
}
# The sun disc holds a lagoon face with coral gills, and its eyes and mouth stay dark even at 16 pixels.
for size in 16 512; do
    read -r pixels opaque lagoon sun coral dark <<<"$(shares "$size")"
    awk -v p="${pixels:-0}" -v n="$size" -v o="${opaque:-0}" -v l="${lagoon:-0}" -v s="${sun:-0}" \
        -v c="${coral:-0}" -v d="${dark:-0}" \
        'BEGIN { exit !(p == n * n && o >= 0.7 && l >= 0.12 && s >= 0.3 && c >= 0.05 && d >= 0.02) }' ||
        fail "the icon at $size pixels: $pixels pixels, opaque $opaque, lagoon $lagoon, sun $sun, coral $coral," \
            "dark $dark"
done

# The installed programs find their assets beside them, and without settings the demo host serves the films.
cd "$prefix"
"$prefix/bin/kiro" --help | grep -q -- --data-dir || fail "the installed kiro does not answer --help"
output=$(printf 'until text "Wie kommt das Salz ins Meer?" 30\n' | "$prefix/bin/kiro-drive" --scene Mediathek 2>&1) ||
    fail "the installed kiro-drive shows no films: ${output: -300}"

# Every library that the programs load, and the player that they open when a film starts, comes with a package
# that the .deb depends on.
depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" | tr -d ' ')
[ -n "$depends" ] || fail "the package depends on nothing"
libraries=$(for program in kiro kiro-drive; do
    readelf -d "$prefix/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | grep -vE '^lib(asan|ubsan)\.' | sort -u)   # the sanitizers' own, in sanitize builds only
for library in $libraries libmpv.so.2; do
    path=$(ldconfig -p | awk -v name="$library" '$1 == name && /x86-64/ { print $NF; exit }')
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null)
    owner=${owner%%:*}
    [[ ",$depends," == *",$owner,"* ]] || fail "$library comes with ${owner:-no package}, which the package lacks"
done
exit $failed
