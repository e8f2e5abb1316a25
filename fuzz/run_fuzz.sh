#!/usr/bin/env bash
# Runs every fuzz target of a build folder for FUZZ_SECONDS each, seeded with the game's own content
# files (and fuzz/seeds for the readers that have no content file). Inputs that grow coverage are
# kept in <build>/corpus/<target>; an input that crashes a reader or breaks its promise is saved to
# <build>/artifacts/ and the run fails.
#
#   fuzz/run_fuzz.sh <build folder> [target...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: $0 <build folder> [target...]}" && pwd)
shift
seconds=${FUZZ_SECONDS:-60}

seed_files() {
    case "$1" in
        fuzz_scene_loader) echo "$root"/content/scenes/*.json ;;
        fuzz_dialogue_library) echo "$root"/content/dialogue/*.json ;;
        fuzz_material_library) echo "$root/content/materials.json" ;;
        fuzz_clip_library) echo "$root/content/sounds.json" ;;
        fuzz_game_settings) echo "$root/content/settings.json" ;;
        *) if [[ -d "$root/fuzz/seeds/${1#fuzz_}" ]]; then echo "$root/fuzz/seeds/${1#fuzz_}"/*; fi ;;
    esac
}

if (($# == 0)); then
    mapfile -t targets < <(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
else
    targets=("$@")
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    seeds="$build/seeds/$target"
    mkdir -p "$corpus"
    rm -rf "$seeds" && mkdir -p "$seeds"
    for file in $(seed_files "$target"); do
        cp "$file" "$seeds/"
    done
    log="$build/artifacts/$target.log"
    printf 'fuzz: %-24s %ss ... ' "$target" "$seconds"
    if "$build/$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        echo "ok (${runs:-?} inputs, $(find "$corpus" -type f | wc -l) in the corpus)"
    else
        echo "FAILED"
        tail -n 60 "$log"
        failed+=("$target")
    fi
done

if ((${#failed[@]})); then
    echo "fuzz: failed: ${failed[*]} (inputs in $build/artifacts)" >&2
    exit 1
fi
