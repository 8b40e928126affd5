#!/usr/bin/env bash
# Installs a build into a temporary folder and starts it as a player would. It needs an X display.
set -euo pipefail

work=$(mktemp -d)
pid=
refused=
trap 'kill -KILL $pid $refused 2>/dev/null || true; rm -rf "$work"' EXIT

# Every file is in the unnamed component. Naming it keeps this install's record apart from install_manifest.txt, which
# a player's sudo install leaves in the build folder, owned by root.
cmake --install "$1" --prefix "$work" --component Unspecified >/dev/null
cd /
game=("$work/bin/emberdelve" --data-dir "$work/saves")
export SDL_AUDIODRIVER=dummy

fail() { echo "window test: $1" >&2; exit 1; }

await() {
    for _ in {1..300}; do
        "${@:2}" &>/dev/null && return
        sleep 0.1
    done
    fail "$1"
}

# Prints the id of the window with exactly this title. Searching by name misses titles that are set as UTF-8.
titled() {
    local id
    for id in $(xdotool search --classname ''); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && echo "$id" && return
    done
    return 1
}

# The command must end by itself with a status above 0, and one line that holds the given words.
refuses() {
    local output status=0
    output=$(timeout 30 "${@:2}" 2>&1) || status=$?
    ((status == 1 || status == 2)) || fail "status $status where \"$1\" was expected"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "\"$output\" where one line with \"$1\" was expected"
}

refuses "--window" "${game[@]}" --window wide
refuses "no such file" "${game[@]}" --assets "$work/nothing"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}"

"${game[@]}" --window 1024x768 &
pid=$!
await "no window appeared" xdotool search --name '^Emberdelve$'
await "the game did not get as far as its saves" test -f "$work/saves/Server Data"
# A second copy is refused in a message box too, in the player's language, since one started from a menu has no
# terminal to tell.
said=$work/second.txt
for refusal in "English:Emberdelve is already open" "Vietnamese:Emberdelve đã được mở"; do
    title=${refusal#*:}
    printf %s "${refusal%%:*}" >"$work/saves/Language"
    "${game[@]}" 2>"$said" &
    refused=$!
    await "the second copy showed no message box \"$title\"" titled "$title"
    xdotool key --window "$(titled "$title")" Return
    await "the second copy did not end when its message box was closed" bash -c "! kill -0 $refused"
    status=0
    wait "$refused" || status=$?
    refused=
    ((status == 1)) || fail "the second copy ended with status $status"
    [[ $(<"$said") == *"another copy"* ]] || fail "the second copy said \"$(<"$said")\""
done

xdotool search --name '^Emberdelve$' windowsize 1500 700 mousemove --window %1 700 350 click 1 key space
sleep 1
kill -TERM "$pid"
await "SIGTERM did not end the game" bash -c "! kill -0 $pid"
ended=$pid pid=
wait "$ended" || fail "the game ended with status $?"
echo "The game starts, refuses what it should, and ends cleanly."
