# The bench's yardsticks and probes, built by its scripts (sourced; needs $root, the checkout,
# and $build, the game's build folder). They are built outside the checkout, so that a run leaves
# it as it was, in a folder of each checkout's own: a CMake build folder belongs to one source
# folder, and a second clone on the same machine must not find the first one's.
bench_build="${KYRVO_BENCH_BUILD:-${XDG_CACHE_HOME:-$HOME/.cache}/kyrvo-bench/$(printf '%s' "$root" | md5sum | cut -c1-12)}"

# build_yardsticks TARGET...: builds them, or says why not and exits the script.
build_yardsticks() {
    local built
    built=$(cmake -S "$root/bench" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
                 -DKYRVO_GAME_BUILD="$build" 2>&1 &&
             cmake --build "$bench_build" --target "$@" 2>&1) ||
        { echo "$built" >&2; echo "the yardsticks did not build" >&2; exit 1; }
}
