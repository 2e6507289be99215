#!/usr/bin/env bash
# Synthesises the game's sound effects and music loop with sox into assets/sounds/.
# Every sound is made from sine and plucked tones with soft envelopes and generous
# headroom, since an effect may play while the music does.
set -euo pipefail
out=$(cd "$(dirname "$0")/../.." && pwd)/assets/sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=44100
# Repeatable mode: the same files on every run (noise seeds and Ogg serial numbers).
sox() { command sox -R "$@"; }
# tone NAME SECONDS SYNTH-ARGS... — one mono tone with a short attack and a soft tail.
tone() {
  local name=$1 length=$2
  shift 2
  sox -n -r "$rate" -c 1 -b 16 "$tmp/$name.wav" synth "$length" "$@" \
    fade q 0.005 "$length" "$(awk "BEGIN{print $length*0.6}")" lowpass 6000
}

# button: a short, soft tick.
tone button 0.07 sine 1320 sine 660
sox "$tmp/button.wav" "$out/button.ogg" gain -n -9

# startPath: a small rising pop as the finger lands on a number.
tone startPath 0.10 sine 520-760
sox "$tmp/startPath.wav" "$out/startPath.ogg" gain -n -8

# endPath: two bell notes, a fifth apart, as a path reaches its endpoint.
tone end1 0.09 pluck E5
tone end2 0.22 pluck B5
sox "$tmp/end1.wav" "$tmp/end2.wav" "$tmp/endPath.wav"
sox "$tmp/endPath.wav" "$out/endPath.ogg" gain -n -6

# removePath: a falling sweep.
tone removePath 0.16 sine 640-260
sox "$tmp/removePath.wav" "$out/removePath.ogg" gain -n -8

# hint: a quick sparkle of three rising notes.
tone h1 0.07 pluck A5
tone h2 0.07 pluck D6
tone h3 0.30 pluck G6
sox "$tmp/h1.wav" "$tmp/h2.wav" "$tmp/h3.wav" "$tmp/hint.wav"
sox "$tmp/hint.wav" "$out/hint.ogg" gain -n -6

# start: an open chord rolled upwards as a level appears.
tone s1 0.55 pluck C4 pluck G4
tone s2 0.45 pluck E5
sox "$tmp/s2.wav" "$tmp/s2pad.wav" pad 0.10 0
sox -m "$tmp/s1.wav" "$tmp/s2pad.wav" "$tmp/start.wav"
sox "$tmp/start.wav" "$out/start.ogg" gain -n -6

# win: an arpeggio up to a held major chord.
tone w1 0.11 pluck C5
tone w2 0.11 pluck E5
tone w3 0.11 pluck G5
tone w4 0.90 pluck C6 pluck G5 pluck E5
sox "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/w3.wav" "$tmp/w4.wav" "$tmp/win.wav"
sox "$tmp/win.wav" "$out/win.ogg" gain -n -4

# music: a calm four-chord loop, a pad under a plucked arpeggio, 2 s per chord, played
# four times over for 32 s. The pad ends at silence so the loop seam is clean.
chords=("C4 E4 G4 B4" "A3 C4 E4 G4" "F3 A3 C4 E4" "G3 B3 D4 F4")
bars=()
for i in "${!chords[@]}"; do
  read -r -a notes <<<"${chords[$i]}"
  sox -n -r "$rate" -c 1 -b 16 "$tmp/pad$i.wav" synth 2 \
    sine "${notes[0]}" sine "${notes[1]}" sine "${notes[2]}" sine "${notes[3]}" \
    tremolo 0.5 20 fade h 0.4 2 0.6 gain -n -22
  steps=()
  for k in 0 1 2 3 2 1 2 3; do
    sox -n -r "$rate" -c 1 -b 16 "$tmp/arp$i-$k.wav" synth 0.25 pluck "${notes[$k]}" \
      fade q 0.003 0.25 0.2 gain -n -18
    steps+=("$tmp/arp$i-$k.wav")
  done
  sox "${steps[@]}" "$tmp/arp$i.wav"
  sox -m "$tmp/pad$i.wav" "$tmp/arp$i.wav" "$tmp/bar$i.wav"
  bars+=("$tmp/bar$i.wav")
done
sox "${bars[@]}" "$tmp/phrase.wav"
sox "$tmp/phrase.wav" "$tmp/phrase.wav" "$tmp/phrase.wav" "$tmp/phrase.wav" "$tmp/music.wav"
sox "$tmp/music.wav" -C 3 "$out/music.ogg" lowpass 3200 reverb 30 50 60 gain -n -6

for f in "$out"/*.ogg; do
  printf '%-16s %6s s  peak %6s dBFS  rms %6s dBFS\n' "$(basename "$f")" \
    "$(soxi -D "$f" | awk '{printf "%.2f", $1}')" \
    "$(sox "$f" -n stats 2>&1 | awk '/Pk lev dB/{print $4}')" \
    "$(sox "$f" -n stats 2>&1 | awk '/RMS lev dB/{print $4}')"
done
