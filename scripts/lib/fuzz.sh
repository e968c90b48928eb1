# Shared by scripts/fuzz and scripts/fuzz-all (sourced, not run): configuring
# the libFuzzer build folder and one run of a target on its corpus.

# fuzz_configure BUILD_DIR: the clang build with -DKH_FUZZ=ON.
fuzz_configure() {
  . scripts/lib/build.sh
  CC=clang CXX=clang++ cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_FUZZ=ON \
    -DKH_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
}

# fuzz_run BUILD_DIR TARGET [libFuzzer options...]: runs fuzz_TARGET on
# fuzz/corpus/TARGET/, then merges the inputs that reach new edges into that
# folder (hit counts are left out, which keeps it small). The run's output is
# in BUILD_DIR/fuzz-work/TARGET/log, a failing input in .../artifacts/.
# Returns the fuzzer's status.
fuzz_run() {
  local build_dir=$1 target=$2
  shift 2
  local exe=$build_dir/fuzz/fuzz_$target corpus=fuzz/corpus/$target
  local work=$build_dir/fuzz-work/$target
  rm -rf "$work/new"
  mkdir -p "$work/new" "$work/artifacts"
  local status=0
  # New inputs go to a scratch folder; the committed corpus is only read here.
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$exe" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$@" "$work/new" "$corpus" >"$work/log" 2>&1 || status=$?
  ls "$corpus" | sort >"$work/before"
  "$exe" -merge=1 -use_counters=0 "$corpus" "$work/new" >"$work/merge.log" 2>&1 || true
  rm -rf "$work/new"
  # The committed corpora stay small: past CORPUS_LIMIT files (default 300)
  # only the smallest of the new inputs are kept.
  local limit=${CORPUS_LIMIT:-300} room
  room=$((limit - $(wc -l <"$work/before")))
  [ "$room" -gt 0 ] || room=0
  ls "$corpus" | sort | comm -13 "$work/before" - | (cd "$corpus" && xargs -r ls -S -r) |
    tail -n +$((room + 1)) | (cd "$corpus" && xargs -r rm -f)
  return $status
}
