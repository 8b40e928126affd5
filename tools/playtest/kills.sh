#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, over and over on one data folder, and after every kill starts it
# again to check that each record reads back, none was set aside and no lasting figure fell.
#
#   tools/playtest/kills.sh [--count 200] [--seed 1] [--bin build/release/bin] [--latest SECONDS] [--folder DIR]
#
# Most kills land on the bot's play, which saves on every hit. With an X display (or Xvfb) and xdotool at hand,
# every third lands on the real game in a window, tapped through the menu and walked about; --no-window leaves it out.
# A kill of the bot comes at most --latest seconds after the start, 1.5 unless given: long enough for a run to be well
# under way, short enough that many kills catch the start-up and the menu. A kill of the game in a window comes at most
# five times as late.
set -euo pipefail

count=200 seed=1 bin=build/release/bin latest=1.5 folder= window=auto
while (($#)); do
    case $1 in
        --count) count=$2 ;;
        --seed) seed=$2 ;;
        --bin) bin=$2 ;;
        --latest) latest=$2 ;;
        --folder) folder=$2 ;;
        --no-window) window=no; shift; continue ;;
        *) echo "kills.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done

work=$(mktemp -d)
victim= player= xvfb= lost=
finish() {
    [[ -z $victim ]] || kill -KILL "$victim" 2>/dev/null || true
    [[ -z $player ]] || kill -TERM "$player" 2>/dev/null || true
    [[ -z $xvfb ]] || kill -TERM "$xvfb" 2>/dev/null || true
    if [[ -z $lost ]]; then
        rm -rf "$work"
    else
        echo "kills.sh: the data folder is kept in $folder, and the last figures in $figures" >&2
    fi
}
trap finish EXIT
folder=${folder:-$work/saves}
figures=$work/figures
playtest=("$bin/emberdelve-playtest")
game=("$bin/emberdelve" --window 1280x720)
export SDL_AUDIODRIVER=dummy
RANDOM=$seed

heroes=(Lyra Knight Barbarian Pyromancer Witch Assassin Wizard Dwarf Elf)
difficulties=(Tutorial Normal Hard VeryHard Extreme Hell Endless)

# The bot's game goes by the same clock as the real one, so that neither sees a day go backwards.
now() { date +%Y-%m-%dT%H:%M:%S; }

start_display() {
    command -v xdotool >/dev/null || return 1
    [[ -n ${DISPLAY:-} ]] && return 0
    command -v Xvfb >/dev/null || return 1
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in {1..50}; do
        [[ -s $work/display ]] && export DISPLAY=:$(<"$work/display") && return 0
        sleep 0.1
    done
    return 1
}

# Random whole milliseconds up to the latest moment, times the given factor.
random_delay() {
    local most ms
    most=$(awk -v s="$latest" -v f="$1" 'BEGIN { printf "%d", s * f * 1000 }')
    ms=$(((RANDOM * 32768 + RANDOM) % most))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

start_bot() {
    "${playtest[@]}" run --data-dir "$folder" --now "$(now)" --seed "$RANDOM" --max-minutes 90 \
        --hero "${heroes[RANDOM % ${#heroes[@]}]}" --difficulty "${difficulties[RANDOM % ${#difficulties[@]}]}" \
        >/dev/null 2>&1 &
    victim=$!
}

# Taps where the menu keeps its next button, which also starts the run, then walks at random and dashes.
play_in_window() {
    local keys=(w a s d) id
    for _ in {1..100}; do
        kill -0 "$1" 2>/dev/null || return 0
        id=$(xdotool search --pid "$1" --name '^Emberdelve$' 2>/dev/null | head -1) && [[ -n $id ]] && break
        sleep 0.05
    done
    [[ -n ${id:-} ]] || return 0
    for _ in {1..4}; do
        xdotool mousemove --window "$id" 1126 670 click 1 sleep 0.6 2>/dev/null || return 0
    done
    while kill -0 "$1" 2>/dev/null; do
        local key=${keys[RANDOM % 4]}
        xdotool keydown "$key" sleep 0.$((RANDOM % 9 + 1)) keyup "$key" key space 2>/dev/null || return 0
    done
}

start_game() {
    "${game[@]}" --data-dir "$folder" >/dev/null 2>&1 &
    victim=$!
    play_in_window "$victim" &
    player=$!
}

check() {
    local report
    if ! report=$("${playtest[@]}" records --data-dir "$folder" --figures "$figures" --now "$(now)" 2>&1); then
        echo "kills.sh: after kill $1 (of the $2, seed $seed):" >&2
        echo "$report" >&2
        lost=yes
        exit 1
    fi
    cut_short=$((cut_short + $(grep -c "cut short" <<<"$report" || true)))
}

[[ $window == no ]] || start_display || window=no
mkdir -p "$folder"
cut_short=0 windowed=0
for ((kill = 1; kill <= count; ++kill)); do
    if [[ $window != no ]] && ((kill % 3 == 0)); then
        start_game
        what=game
        ((++windowed))
        # The real game goes at the speed of a player, and takes seconds to open its window and start a run.
        sleep "$(random_delay 5)"
    else
        start_bot
        what=bot
        sleep "$(random_delay 1)"
    fi
    kill -KILL "$victim" 2>/dev/null || true
    wait "$victim" 2>/dev/null || true
    victim=
    [[ -z $player ]] || wait "$player" 2>/dev/null || true
    player=
    check "$kill" "$what"
done
echo "$count kills ($windowed of the game in a window, the rest of the bot's play): every record read back each time," \
    "none was set aside and no figure fell. $cut_short kills cut a write short."
