#!/usr/bin/env bash
# Turns a storyboard into one of the game's story videos.
#   make_video.sh STORYBOARD OUT SVG2PNG VOICES [LANGUAGE LOCALEDIR]
# With a LANGUAGE other than cs, captions and spoken words come from the game's catalogue in
# LOCALEDIR (po/LANGUAGE.po), the voices speak that language, and a slide with words in it is
# drawn from its variant in that language where there is one (1_titul.en.svg beside 1_titul.svg).
#
# The storyboard is a text file beside its SVG slides:
#   ambience <ffmpeg audio source chain>   quiet bed under the whole video
#   slide FILE.svg [SECONDS] [still|in|out|left|right|scroll]
#   caption Czech text, '|' breaks the line
#   say WHO words spoken over this slide (several 'say' lines follow each other)
# A slide lasts as long as its speech plus a breath, and at least SECONDS.
# Slides are 320 x 240 (a 'scroll' slide may be taller: it rolls up through
# its length). Captions sit still over the moving picture. A slide may draw
# figures of the cast from assets/pictures/cast (tools/compose_svg.sh).
#
# The result is WebM: VP8 picture and Vorbis sound, 640 x 480 (the 320 x 240
# slides drawn twice as fine, so they stay sharp when the game shows them
# large), 20 frames a second. Those are the codecs the game's GStreamer plugins on
# Debian decode out of the box (matroskademux and vp8dec from "good", vorbisdec from
# "base"), without the libav plugin or patent-encumbered codecs.
set -euo pipefail

board=$1 out=$2 svg2png=$3 voices=$4 language=${5:-cs} localedir=${6:-}
dir=$(cd "$(dirname "$board")" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fps=20
W=320 H=240
# The video's own size: twice the slides'.
VW=$((2 * W)) VH=$((2 * H))

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp}

die() { echo "make_video: $board: $*" >&2; exit 1; }

# A caption line of more than 40 letters would run off the picture: it breaks at the space
# nearest its middle.
wrap_caption_line() {
  local LC_ALL=C.UTF-8
  local l=$1 half best=-1 i
  if [ ${#l} -gt 40 ]; then
    half=$((${#l} / 2))
    for ((i = 0; i < ${#l}; i++)); do
      [ "${l:i:1}" = " " ] || continue
      if [ $best -lt 0 ] || [ $(((i - half) * (i - half))) -lt $(((best - half) * (best - half))) ]; then best=$i; fi
    done
  fi
  if [ $best -lt 0 ]; then printf '%s\n' "$l"; else printf '%s\n%s\n' "${l:0:best}" "${l:best+1}"; fi
}

xml_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

# A caption or spoken words in the video's language; a text the catalogue lacks stops the build.
translated() {
  if [ "$language" = cs ]; then printf '%s' "$1"; return; fi
  local t
  t=$(LC_ALL=C.UTF-8 LANGUAGE="$language" TEXTDOMAINDIR="$localedir" gettext -d kyrvo -- "$1")
  [ "$t" != "$1" ] || die "no '$language' translation of: $1"
  printf '%s' "$t"
}

# --- read the storyboard -----------------------------------------------------
ambience=""
n=-1
declare -a slide_file slide_min slide_move slide_caption
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
  read -r key rest <<<"$line"
  case "$key" in
    ambience) ambience=$rest ;;
    slide)
      n=$((n + 1))
      read -r file min move extra <<<"$rest"
      [ -n "$file" ] && [ -z "${extra:-}" ] || die "slide FILE [SECONDS] [MOTION]: $line"
      [ -f "$dir/$file" ] || die "no slide $file"
      slide_file[n]=$file
      slide_min[n]=${min:-3}
      slide_move[n]=${move:-in}
      [[ "${slide_min[n]}" =~ ^[0-9]+(\.[0-9]+)?$ ]] || die "bad seconds in: $line"
      [[ "${slide_move[n]}" =~ ^(still|in|out|left|right|scroll)$ ]] || die "bad motion in: $line"
      slide_caption[n]=""
      : >"$tmp/say_$n.list"
      ;;
    caption)
      [ $n -ge 0 ] || die "caption before the first slide"
      slide_caption[n]=$(translated "$rest") ;;
    say)
      [ $n -ge 0 ] || die "say before the first slide"
      read -r who words <<<"$rest"
      [ -n "$words" ] || die "say WHO WORDS: $line"
      k=$(wc -l <"$tmp/say_$n.list")
      printf '%s\n%s\n' "$who" "$(translated "$words")" >"$tmp/say_${n}_$k.say"
      echo "$tmp/say_${n}_$k.say" >>"$tmp/say_$n.list"
      ;;
    *) die "unknown line: $line" ;;
  esac
done <"$board"
[ $n -ge 0 ] || die "no slides"

# --- each slide: picture, caption, speech ------------------------------------
duration() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }

inputs=()
filters=""
concat=""
total=0
for i in $(seq 0 $n); do
  svg="$dir/${slide_file[i]}"
  variant="${svg%.svg}.$language.svg"
  if [ "$language" != cs ] && [ -f "$variant" ]; then svg=$variant; fi
  # Slides are drawn at twice the video's size so the slow zoom stays smooth.
  "$here/compose_svg.sh" "$svg" "$tmp/slide_$i.svg" || die "cannot compose ${slide_file[i]}"
  svg=$tmp/slide_$i.svg
  read -r sw sh < <(sed -n 's/.*<svg[^>]*viewBox="0 0 \([0-9.]*\) \([0-9.]*\)".*/\1 \2/p' "$svg" | head -1)
  [ -n "${sw:-}" ] || die "${slide_file[i]} has no viewBox"
  [ "$sw" = "$W" ] || die "${slide_file[i]} is $sw wide, slides are $W"
  if [ "${slide_move[i]}" != scroll ] && [ "$sh" != "$H" ]; then die "${slide_file[i]} is $sh high, slides are $H"; fi
  "$svg2png" "$svg" "$tmp/pic_$i.png" $((2 * VW)) $((4 * sh)) 2>/dev/null || die "cannot render ${slide_file[i]}"

  # The caption: a dark band along the bottom, one or two centred lines.
  {
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"$W\" height=\"$H\" viewBox=\"0 0 $W $H\">"
    if [ -n "${slide_caption[i]}" ]; then
      IFS='|' read -r -a given <<<"${slide_caption[i]}"
      lines=()
      for l in "${given[@]}"; do
        mapfile -t -O ${#lines[@]} lines < <(wrap_caption_line "$(sed 's/^ *//; s/ *$//' <<<"$l")")
      done
      count=${#lines[@]}
      band=$((10 + 13 * count))
      echo "<rect x=\"0\" y=\"$((H - band))\" width=\"$W\" height=\"$band\" fill=\"#000000\" fill-opacity=\"0.6\"/>"
      y=$((H - band + 15))
      for l in "${lines[@]}"; do
        l=$(sed 's/^ *//; s/ *$//' <<<"$l" | xml_escape)
        echo "<text x=\"160\" y=\"$y\" font-family=\"DejaVu Sans\" font-size=\"11\" fill=\"#efe6d2\" text-anchor=\"middle\">$l</text>"
        y=$((y + 13))
      done
    fi
    echo "</svg>"
  } >"$tmp/cap_$i.svg"
  "$svg2png" "$tmp/cap_$i.svg" "$tmp/cap_$i.png" $VW $VH 2>/dev/null || die "cannot render caption of slide $((i + 1))"

  # Speech: the lines one after another, a short pause between them.
  parts=()
  while IFS= read -r say; do
    k=${#parts[@]}
    "$here/make_speech.sh" "$voices" "$say" "$tmp/speech_${i}_$k.wav" "$language"
    parts+=("$tmp/speech_${i}_$k.wav")
  done <"$tmp/say_$i.list"
  if [ ${#parts[@]} -gt 0 ]; then
    args=() graph=""
    for k in "${!parts[@]}"; do
      args+=(-i "${parts[k]}")
      graph+="[$k:a]apad=pad_dur=0.3[p$k];"
    done
    for k in "${!parts[@]}"; do graph+="[p$k]"; done
    graph+="concat=n=${#parts[@]}:v=0:a=1[a]"
    ffmpeg -nostdin -hide_banner -loglevel error -y "${args[@]}" -filter_complex "$graph" -map "[a]" \
      -ar 22050 -ac 1 "$tmp/voice_$i.wav"
    spoken=$(duration "$tmp/voice_$i.wav")
  else
    ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i anullsrc=r=22050:cl=mono -t 0.1 "$tmp/voice_$i.wav"
    spoken=0
  fi
  # Half a second before the words, a breath after them.
  dur=$(awk -v s="$spoken" -v m="${slide_min[i]}" 'BEGIN { d = s + 1.2; if (d < m) d = m; printf "%.2f", d }')
  frames=$(awk -v d="$dur" -v f=$fps 'BEGIN { printf "%d", d * f + 0.5 }')
  total=$(awk -v t="$total" -v d="$dur" 'BEGIN { printf "%.2f", t + d }')

  # Still pictures are read once: zoompan makes every frame from the one
  # picture, and the overlay keeps showing the caption's single frame.
  if [ "${slide_move[i]}" = scroll ]; then
    inputs+=(-loop 1 -framerate $fps -t "$dur" -i "$tmp/pic_$i.png")
  else
    inputs+=(-i "$tmp/pic_$i.png")
  fi
  inputs+=(-i "$tmp/cap_$i.png")
  inputs+=(-i "$tmp/voice_$i.wav")
  v=$((3 * i)) c=$((3 * i + 1)) a=$((3 * i + 2))
  # zoompan picks whole source pixels, so the picture is drawn at twice the
  # size and the pan moves in half output pixels.
  case "${slide_move[i]}" in
    still) zoom="1" x="0" y="0" ;;
    in) zoom="1+0.08*on/$frames" x="iw/2-iw/zoom/2" y="ih/2-ih/zoom/2" ;;
    out) zoom="1.08-0.08*on/$frames" x="iw/2-iw/zoom/2" y="ih/2-ih/zoom/2" ;;
    left) zoom="1.1" x="(iw-iw/zoom)*(1-on/$frames)" y="ih/2-ih/zoom/2" ;;
    right) zoom="1.1" x="(iw-iw/zoom)*on/$frames" y="ih/2-ih/zoom/2" ;;
    scroll) zoom="" ;;
  esac
  if [ "${slide_move[i]}" = scroll ]; then
    # Roll from the top of the tall slide to its bottom over the slide's time.
    pic="crop=w=$((2 * VW)):h=$((2 * VH)):x=0:y='(ih-oh)*min(1\,t/$dur)',scale=$VW:$VH"
  else
    pic="zoompan=z='$zoom':x='$x':y='$y':d=$frames:s=${VW}x$VH:fps=$fps"
  fi
  filters+="[$v:v]$pic,setsar=1,format=yuva420p[p$i];"
  filters+="[p$i][$c:v]overlay=0:0:eof_action=repeat,format=yuv420p,"
  filters+="fade=t=in:st=0:d=0.4,fade=t=out:st=$(awk -v d="$dur" 'BEGIN { printf "%.2f", d - 0.4 }'):d=0.4,"
  filters+="trim=end_frame=$frames,setpts=PTS-STARTPTS[v$i];"
  filters+="[$a:a]adelay=500,apad,atrim=end=$dur,asetpts=PTS-STARTPTS[a$i];"
  concat+="[v$i][a$i]"
done
filters+="${concat}concat=n=$((n + 1)):v=1:a=1[vid][speech];"

# The ambience runs under the speech, well below it.
if [ -n "$ambience" ]; then
  filters+="$ambience,atrim=end=$total,afade=t=in:d=1,afade=t=out:st=$(awk -v t="$total" 'BEGIN { printf "%.2f", t - 1.5 }'):d=1.5,"
  filters+="aresample=22050,aformat=channel_layouts=mono,volume=0.25[bed];"
  filters+="[speech][bed]amix=inputs=2:duration=first:normalize=0,alimiter=limit=0.95[aud]"
else
  filters+="[speech]anull[aud]"
fi

# One thread each: the build runs several videos side by side, and the encoder's and the
# filters' threads waiting on one another cost four times the work of a 320 x 240 picture.
ffmpeg -nostdin -hide_banner -loglevel error -y -filter_complex_threads 1 "${inputs[@]}" \
  -filter_complex "$filters" -map "[vid]" -map "[aud]" -r $fps \
  -c:v libvpx -threads 1 -b:v 300k -crf 12 -g $((fps * 5)) -deadline good -cpu-used 4 \
  -c:a libvorbis -q:a 1 -ar 22050 -ac 1 \
  -f webm "$tmp/out.webm"
mv "$tmp/out.webm" "$out"
echo "make_video: $(basename "$out"): $((n + 1)) slides, ${total} s"
