#!/bin/bash
# bake.sh SOURCE OUTPUT SOUNDFONT: turns one score or recipe into the file that the game plays.
set -euo pipefail
export LC_ALL=C

readonly source=$1 output=$2 soundfont=$3
readonly rate=44100
readonly music_loudness=-24 # LUFS; leaves the effects room above the music
readonly float=(-e floating-point -b 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# -R seeds the noise and the dither, so that a source always gives the same file.
sox() { command sox -R -V1 "$@"; }

# The value of the source's comment line "NAME VALUE".
setting() { sed -nE "s/^[#%] $1 (-?[0-9.]+)$/\1/p" "$source"; }

render_score() {
    # abc2midi reports a bar of the wrong length and still succeeds.
    abc2midi "$source" -o "$work/score.mid" >"$work/log"
    if grep -E 'Error|Warning' "$work/log" >&2; then fail "the score is faulty"; fi
    fluidsynth -niq -g 0.3 -r $rate -O float -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.55 -o synth.chorus.active=0 \
        -F "$work/raw.wav" "$soundfont" "$work/score.mid"
}

render_recipe() {
    local layer effects layers=()
    while read -ra effects; do
        layer="$work/layer${#layers[@]}.wav"
        sox -r $rate -c 1 -n "${float[@]}" "$layer" "${effects[@]}"
        layers+=(-v 0.2 "$layer")
    done < <(grep -vE '^(#|$)' "$source")
    sox --combine mix "${layers[@]}" -r $rate -c 1 -n "${float[@]}" "$work/raw.wav" trim 0 "$(longest_layer)"
}

longest_layer() { soxi -V1 -D "$work"/layer*.wav | sort -n | tail -1; }

# The score's length in samples, to the nearest bar of four beats.
score_length() {
    mftext "$work/score.mid" | awk -F'[= ]+' -v rate=$rate '
        /^Header/ { bar = 4 * $NF }
        /Tempo/ { beat = $NF / 1e6 }
        /^Time/ && $2 > end { end = $2 }
        END { printf "%.0f", int(end / bar + 0.5) * 4 * beat * rate }'
}

# Whatever rings on past the loop's length is mixed into its start, so that the seam cannot be heard.
close_loop() {
    sox "$work/raw.wav" "$work/tail.wav" trim "$1"
    sox -m -v 1 "$work/raw.wav" -v 1 "$work/tail.wav" "$work/cut.wav" trim 0 "$1"
}

trim_silence() {
    sox "$work/raw.wav" "$work/cut.wav" remix - highpass 30 gain -n -1 silence 1 1s -34d \
        reverse silence 1 1s -48d fade t 0.02 reverse fade t 0.001
}

# The gain that brings the track to music_loudness; the two filters are the K-weighting of ITU-R BS.1770.
music_gain() {
    sox "$work/cut.wav" -n highpass 38 0.5q treble 4 1500 0.707q stats 2>&1 |
        awk -v target=$music_loudness '/^RMS lev/ { print target - ($4 + 3.01 - 0.69) }'
}

if [[ $source == *.abc ]]; then render_score; else render_recipe; fi

if [[ $output == */music/*.mp3 ]]; then
    close_loop "$(score_length)s"
    gain=("$(music_gain)")
else
    [[ $(setting peak) ]] || fail "an effect needs a peak line"
    if [[ $(setting loop) ]]; then close_loop "$(setting loop)"; else trim_silence; fi
    gain=(-n "$(setting peak)")
fi
sox "$work/cut.wav" -b 16 -e signed "$work/done.wav" gain "${gain[@]}"

mkdir -p "$(dirname "$output")"
# LAME's header tells the decoder how much padding to drop, which keeps loops exact and onsets prompt.
if [[ $output == *.mp3 ]]; then lame --quiet -V 2 "$work/done.wav" "$output"; else cp "$work/done.wav" "$output"; fi
