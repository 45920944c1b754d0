#!/usr/bin/env bash
# Synthesises the game's sounds with sox: 16-bit PCM, 44.1 kHz, mono. Every sound fades in and out so it
# starts and ends without a click; -R keeps sox's noise and dither the same on every run.
set -euo pipefail
out="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
sox_() { sox -R -D "$@"; }
fmt=(-r 44100 -b 16 -c 1 -e signed-integer)

# Sets a sound's RMS level over the whole file, in dBFS, so all sounds play at about one loudness.
at_level() {
  local raw="$1" file="$2" target="$3" rms
  rms="$(sox "$raw" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')"
  sox_ "$raw" "$file" gain "$(awk -v target="$target" -v rms="$rms" 'BEGIN { printf "%.2f", target - rms }')"
}

# Taps: a short, soft wooden knock.
sox_ -n "${fmt[@]}" "$work/buttonTap.wav" synth 0.07 sine 880 sine 1320 remix - fade q 0.003 0.07 0.05
sox_ -n "${fmt[@]}" "$work/buttonTap2.wav" synth 0.06 sine 660 sine 990 remix - fade q 0.003 0.06 0.045
at_level "$work/buttonTap.wav" "$out/buttonTap.wav" -18
at_level "$work/buttonTap2.wav" "$out/buttonTap2.wav" -18

# Pick-up rises, put-down falls. They sound on every drag, so they are the quietest.
sox_ -n "${fmt[@]}" "$work/pickUp.wav" synth 0.16 sine 420:880 fade q 0.01 0.16 0.08
sox_ -n "${fmt[@]}" "$work/putDown.wav" synth 0.16 sine 700:330 fade q 0.01 0.16 0.09
at_level "$work/pickUp.wav" "$out/pickUp.wav" -22
at_level "$work/putDown.wav" "$out/putDown.wav" -22

# Reward chimes: a rising arpeggio of bell-like notes.
chime() {
  local file="$1"; shift
  local inputs=() delay=0
  for note in "$@"; do
    sox_ -n "${fmt[@]}" "$work/n$delay.wav" synth 0.45 sine "$note" sine "$note" remix - \
      fade q 0.005 0.45 0.4 pad "0.$(printf '%02d' "$delay")" gain -9
    inputs+=("$work/n$delay.wav")
    delay=$((delay + 11))
  done
  sox_ -m "${inputs[@]}" "${fmt[@]}" "$work/chord.wav" fade q 0.005 0 0.1 norm -3
  at_level "$work/chord.wav" "$file" -16
}
chime "$out/reward1.wav" C5 E5 G5 C6
chime "$out/reward2.wav" D5 G5 B5 D6

# Swoosh: filtered noise that swells and dies away.
sox_ -n "${fmt[@]}" "$work/swoosh.wav" synth 0.35 pinknoise highpass 500 lowpass 3000 fade t 0.15 0.35 0.2 norm -8
at_level "$work/swoosh.wav" "$out/swoosh.wav" -20

# Applause: many short noise claps at fixed, spread-out times, swelling in and dying away.
sox_ -n "${fmt[@]}" "$work/clap.wav" synth 0.03 whitenoise bandpass 1800 1200h fade q 0.002 0.03 0.025
# A silent bed fixes the mix at 2.5 s whatever the clap times are.
sox_ -n "${fmt[@]}" "$work/bed.wav" trim 0 2.5
claps=("$work/bed.wav")
seed=7
for i in $(seq 1 160); do
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  at=$(( seed % 2300 ))
  sox_ "$work/clap.wav" "$work/c$i.wav" pad "$(printf '%d.%03d' $((at / 1000)) $((at % 1000)))" gain -$(( (seed / 7) % 8 ))
  claps+=("$work/c$i.wav")
done
sox_ -m "${claps[@]}" "${fmt[@]}" "$work/applause.wav" fade q 0.25 2.5 0.8 norm -4
at_level "$work/applause.wav" "$out/applause.wav" -22
