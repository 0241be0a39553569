# Plays the whole story through the real windows with xdotool, from "Nová hra" in the main menu
# to the victory card and the credits: the careful player's way of tests/walk/story/victory.walk,
# with every story video played for VIDEO_SECONDS (default 3) before Escape skips the rest.
# Sourced by bench/run.sh, which gives it a display, the game started with no saves, and
# `paused_ms`, to which every pause of the driver's own is added.
#
# The windows are centred on a 1024 x 768 screen; the inventory sits at (100, 52). So they are
# in the stage shown at scale 1 over the whole of that screen.

video_seconds="${VIDEO_SECONDS:-3}"

pause() {
    sleep "$1"
    paused_ms=$((paused_ms + $(awk -v s="$1" 'BEGIN {printf "%d", s * 1000}')))
}
L() { xdotool mousemove $((192 + $1)) $((144 + $2)) click 1; pause "${3:-0.4}"; }  # location, px
T() { L $(($1 / 15)) $(($2 / 15)) "${3:-0.4}"; }                                    # location, twips
I() { xdotool mousemove $((100 + $1 + 16)) $((52 + 24)) click 1; pause 0.3; }      # item button
MIX() { xdotool mousemove $((100 + 44)) $((52 + 56)) click 1; pause 0.5; }          # => - <=
OK() { xdotool key Return; pause "${1:-0.5}"; }
F() { xdotool mousemove $((412 + $1)) $((240 + $2)) click 1; pause 0.15; }         # fight window

# Where the picture settles before the next step. KYRVO_BENCH_SHOTS=FOLDER keeps a picture of the
# screen there, numbered, to see where the clicks land.
shots=0
S() {
    pause 0.8
    [ -n "${KYRVO_BENCH_SHOTS:-}" ] || return 0
    shots=$((shots + 1))
    mkdir -p "$KYRVO_BENCH_SHOTS"
    import -window root "$KYRVO_BENCH_SHOTS/$(printf '%s-%03d' "${part:-drive}" "$shots").png"
}
# A story video that opened during the pause before: it plays on, and Escape skips the rest.
VIDEO() { pause "$video_seconds"; xdotool key Escape; pause 1; }

drive_story() {
    pause 3; S
    xdotool mousemove 386 245 click 1; pause 3; VIDEO   # Nová hra: the intro
    S
    L 300 300; S                                        # the story card
    L 520 90; S; OK                                     # the diploma
    L 150 150; L 150 150; L 160 195; L 535 280; L 460 325; S
    L 15 463; S                                         # the map
    L 170 220; S                                        # the pub
    L 200 408; S
    L 170 190; L 30 310; L 355 305; L 415 315; L 590 370; L 475 355; S
    L 15 463; L 15 463; S
    L 80 268 3; VIDEO; S; OK                            # the mine, its video and the dream
    I 288; L 335 245; S; OK
    L 465 352; S
    L 15 463; S
    L 360 76; I 88; I 48; MIX; S; OK                    # home: the copy
    L 15 463; L 90 108; S                               # the police
    L 300 100; S; OK; S; OK; OK; OK
    L 60 265; S
    L 15 463; L 360 76; I 208; I 248; MIX; S; OK        # the poisoned cake
    L 270 275; xdotool type "555 753 159"; xdotool key Return; S; OK
    L 15 463; L 460 236; S                              # the guarded street
    T 8030 6100; I 168; I 128; MIX; S; OK
    I 224; T 5700 4000; S; OK
    T 4000 2500; S                                      # the hallway
    T 9360 6960; S                                      # the cellar
    I 328; T 4140 3000; S
    T 240 6960; T 240 6960 3; VIDEO; S                  # the revelation, the first floor
    T 1860 4020; S                                      # the office
    I 328; T 7200 4000; S                               # the fight
    for _ in 1 2 3; do F 100 124; done; F 52 268
    for _ in 1 2 3; do F 100 124; done; F 52 268
    for _ in 1 2 3 4; do F 100 124; done
    S
    OK 3; VIDEO; S                                      # won: the outro, the victory card
    L 300 400 3; VIDEO; S                               # the credits, back to the menu
}
