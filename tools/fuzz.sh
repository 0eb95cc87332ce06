#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset, clang) and runs each over its seeds and every past find, then
# for SECONDS more, several at a time. A find fails the run and is left in build/fuzz/finds/TARGET/; once
# mended, copy it into tests/fuzz/finds/TARGET/ so that every later run replays it.
#   tools/fuzz.sh [SECONDS [TARGET...]]      20 seconds and every target by default; FUZZ_JOBS=N at a time
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_missing_packages clang libclang-rt-14-dev

seconds=${1:-20}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(frame_reader_fuzz)
    for source in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}" -- -j "${FUZZ_JOBS:-$(nproc)}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run_one() {
    local target=$1 seconds=$2
    local corpus=build/fuzz/corpus/$target finds=build/fuzz/finds/$target log=build/fuzz/logs/$target.log
    local inputs=("$corpus")
    mkdir -p "$corpus" "$finds" build/fuzz/logs
    [ -d "tests/fuzz/finds/$target" ] && inputs+=("tests/fuzz/finds/$target")
    [ "$target" = frame_reader_fuzz ] && inputs+=(tests/online/net/frame_reader_corpus)
    # The targets of tests/fuzz write their seeds, made from the shipped content, into an empty corpus.
    if [ -z "$(ls -A "$corpus")" ]; then
        PERSIO_FUZZ_SEEDS=$corpus "build/fuzz/bin/$target" -runs=0 "$corpus" >/dev/null 2>&1 || true
    fi
    if "build/fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$finds/" "${inputs[@]}" >"$log" 2>&1; then
        echo "$target: $(grep -ao 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1)"
    else
        echo "$target FOUND A FAULT: see $log and $finds/" >&2
        return 1
    fi
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$@"' _ {} "$seconds"
