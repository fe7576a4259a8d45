#!/bin/bash
# Makes the recordings of the listening situations that the fitting adviser
# names (app/resources/audio): speech from espeak-ng, noise, tones and music
# from sox, each short, mono, 16 kHz, 16-bit WAV. The speech is made once per
# language; the English version lies in the folder itself, the German and
# French ones in de/ and fr/, which the sound player prefers in that language.
# Usage: tools/make-listening-sounds.sh [output folder]
set -euo pipefail

out=${1:-$(dirname "$0")/../app/resources/audio}
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make-listening-sounds: $tool is not installed" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/de" "$out/fr"

rate=16000
format=(-r $rate -c 1 -b 16)
seconds=5

# speak <voice> <words per minute> <pitch> <text> <file>: the text as 16 kHz mono.
speak() {
  espeak-ng -v "$1" -s "$2" -p "$3" -w "$work/raw.wav" "$4"
  sox "$work/raw.wav" "${format[@]}" "$5"
}

# fit <in> <out>: cut or pad to the clip length, fade in and out, peak at -3 dBFS.
fit() {
  sox "$1" "${format[@]}" "$2" pad 0 $seconds trim 0 $seconds fade t 0.05 0 0.3 gain -n -3
}

# noise <colour> <file> [effects...]: a clip of coloured noise.
noise() {
  local colour=$1 file=$2
  shift 2
  sox -n "${format[@]}" "$file" synth $seconds "$colour" "$@"
}

# The texts of each language: a talker, a second talker, the telephone call.
declare -A talk1 talk2 phone voice2
talk1[en]="Good morning. Did you sleep well? I thought we could walk to the market after breakfast and buy some fresh bread."
talk2[en]="The train leaves at half past nine, so we should not be late. Please bring the tickets and an umbrella."
phone[en]="Hello, this is the clinic calling. Your new appointment is on Tuesday at ten o'clock. Please call us back if that does not suit you."
talk1[de]="Guten Morgen. Hast du gut geschlafen? Ich dachte, wir könnten nach dem Frühstück zum Markt gehen und frisches Brot kaufen."
talk2[de]="Der Zug fährt um halb zehn, also sollten wir nicht zu spät kommen. Bitte bring die Fahrkarten und einen Schirm mit."
phone[de]="Hallo, hier ist die Praxis. Ihr neuer Termin ist am Dienstag um zehn Uhr. Bitte rufen Sie uns zurück, wenn es Ihnen nicht passt."
talk1[fr]="Bonjour. Tu as bien dormi ? Je pensais que nous pourrions aller au marché après le petit déjeuner pour acheter du pain frais."
talk2[fr]="Le train part à neuf heures et demie, il ne faut donc pas être en retard. Apporte les billets et un parapluie, s'il te plaît."
phone[fr]="Bonjour, ici le cabinet. Votre nouveau rendez-vous est mardi à dix heures. Rappelez-nous si cela ne vous convient pas."
voice2[en]="en-us+f3"
voice2[de]="de+f3"
voice2[fr]="fr+f3"

# The language-free sounds: noise beds, music and the telephone's ring.
noise brownnoise "$work/traffic.wav" lowpass 900 tremolo 0.2 40
noise pinknoise "$work/wind.wav" lowpass 500 tremolo 0.35 80 tremolo 1.3 30
noise brownnoise "$work/car.wav" lowpass 300 highpass 40
noise pinknoise "$work/hum.wav" lowpass 2500 gain -6
# A melody on a plucked string over a held chord.
sox -n "${format[@]}" "$work/melody.wav" \
  synth 0.5 pluck C4 : synth 0.5 pluck E4 : synth 0.5 pluck G4 : synth 0.5 pluck C5 : \
  synth 0.5 pluck B4 : synth 0.5 pluck G4 : synth 0.5 pluck A4 : synth 0.5 pluck F4 : \
  synth 1.0 pluck E4
sox -n "${format[@]}" "$work/chord.wav" synth $seconds sine C3 sine E3 sine G3 gain -12 fade t 0.5 0 1
sox -m "$work/melody.wav" "$work/chord.wav" "$work/music.wav"
fit "$work/music.wav" "$out/piano.wav"
# Bright music: a fast arpeggio of square waves with cymbal-like hiss.
sox -n "${format[@]}" "$work/arp.wav" synth 0.25 square A4 synth 0.25 square C5 : synth 0.25 square E5 : \
  synth 0.25 square A5 : synth 0.25 square E5 : synth 0.25 square C5 : synth 0.25 square A4 : synth 0.25 square E4 \
  repeat 2 gain -10
noise whitenoise "$work/hiss.wav" highpass 6000 tremolo 4 90 gain -18
sox -m "$work/arp.wav" "$work/hiss.wav" "$work/band.wav"
fit "$work/band.wav" "$out/band.wav"
# Birds: short rising and falling whistles over a light breeze.
sox -n "${format[@]}" "$work/chirp.wav" synth 0.12 sine 3000-4500 : synth 0.1 sine 4200-3200 : \
  synth 0.4 sine 0 : synth 0.12 sine 3500-5000 : synth 0.6 sine 0 repeat 3 gain -6
noise pinknoise "$work/breeze.wav" lowpass 700 tremolo 0.3 60 gain -14
sox -m "$work/chirp.wav" "$work/breeze.wav" "$work/park.wav"
fit "$work/park.wav" "$out/birds.wav"
fit "$work/wind.wav" "$out/wind.wav"
# The ring of a telephone: 440 and 480 Hz, two seconds on, one off.
sox -n "${format[@]}" "$work/ring.wav" synth 2 sine 440 sine 480 : synth 1 sine 0 gain -6
fit "$work/ring.wav" "$out/ring.wav"

for lang in en de fr; do
  folder=$out
  [ "$lang" = en ] || folder=$out/$lang
  speak "$lang" 150 50 "${talk1[$lang]}" "$work/talk1.wav"
  speak "${voice2[$lang]}" 160 60 "${talk2[$lang]}" "$work/talk2.wav"
  speak "$lang" 140 45 "${phone[$lang]}" "$work/phone.wav"
  # A conversation in a quiet room, with a little room reverberation.
  sox "$work/talk1.wav" "$work/talk1room.wav" reverb 30 50 40
  sox -m -v 1 "$work/talk1room.wav" -v 0.05 "$work/hum.wav" "$work/quiet.wav"
  fit "$work/quiet.wav" "$folder/quiet.wav"
  # Soft speech from across the room, about 20 dB below the conversation.
  sox "$work/talk2.wav" "$work/softraw.wav" reverb 60 50 80 gain -n -23
  sox -m -v 1 "$work/softraw.wav" -v 0.02 "$work/hum.wav" "$work/soft.wav"
  sox "$work/soft.wav" "${format[@]}" "$folder/soft.wav" pad 0 $seconds trim 0 $seconds fade t 0.05 0 0.3
  # A restaurant: the talker over a babble of both voices, each several
  # times over and out of step, and the noise of the room.
  sox "$work/talk1.wav" "$work/b1.wav" speed 1.1 reverb 80
  sox "$work/talk2.wav" "$work/b2.wav" speed 0.9 reverb 80
  sox "$work/talk2.wav" "$work/b3.wav" pad 0.7 reverb 80
  sox -m "$work/b1.wav" "$work/b2.wav" "$work/b3.wav" "$work/hum.wav" "$work/babble.wav"
  sox -m -v 1 "$work/talk2.wav" -v 0.5 "$work/babble.wav" "$work/restaurant.wav"
  fit "$work/restaurant.wav" "$folder/babble.wav"
  # A conversation in a car: the talker over low road noise.
  sox -m -v 1 "$work/talk1.wav" -v 0.7 "$work/car.wav" "$work/incar.wav"
  fit "$work/incar.wav" "$folder/car.wav"
  # A street: the talker over passing traffic.
  sox -m -v 1 "$work/talk2.wav" -v 0.6 "$work/traffic.wav" "$work/street.wav"
  fit "$work/street.wav" "$folder/street.wav"
  # A telephone call: the voice band of a telephone line, 300 to 3400 Hz.
  sox "$work/phone.wav" "$work/line.wav" sinc 300-3400 overdrive 5
  fit "$work/line.wav" "$folder/call.wav"
done
