# Shared by scripts/fuzz and scripts/fuzz-all (sourced, not run): configuring
# the libFuzzer build folder and one run of a target on its corpus.

# fuzz_configure BUILD_DIR: the clang build with -DKH_FUZZ=ON (the preset fuzz).
fuzz_configure() {
  . scripts/lib/build.sh
  cmake --preset fuzz -B "$1" >/dev/null
}

# fuzz_options TARGET: the libFuzzer options a target needs beyond the common
# ones. The targets that link the whole message set carry about 400,000
# coverage counters and reach new code with most inputs for a long time; the
# entropic scheduler's book of rare features then took three quarters of the
# time (the message target ran about four times slower with it).
#
# The text operations' searches take time in proportion to the text times the
# searched text's length (as std::string's find does); the game's texts (names,
# chat lines, table cells) stay far below 1 KB, while inputs of several KB
# brought the string target down to a thousand runs a second.
fuzz_options() {
  case $1 in
    messages|frame|replies) echo -entropic=0 ;;
    string) echo -max_len=1024 ;;
  esac
}

# fuzz_run BUILD_DIR TARGET [libFuzzer options...]: runs fuzz_TARGET on its
# working corpus BUILD_DIR/fuzz-corpus/TARGET/ and the committed seeds of
# fuzz/corpus/TARGET/ (hand-written inputs and inputs that once crashed), then
# merges the inputs that reach new edges into the working corpus (hit counts
# are left out, which keeps it small). The working corpus is made by the runs
# and stays out of git; a later run goes on from it. The run's output is in
# BUILD_DIR/fuzz-work/TARGET/log, a failing input in .../artifacts/ (commit it
# to fuzz/corpus/TARGET/ with the mend). Returns the fuzzer's status.
fuzz_run() {
  local build_dir=$1 target=$2
  shift 2
  local exe=$build_dir/fuzz/fuzz_$target seeds=fuzz/corpus/$target corpus=$build_dir/fuzz-corpus/$target
  local work=$build_dir/fuzz-work/$target
  rm -rf "$work/new"
  mkdir -p "$work/new" "$work/artifacts" "$corpus"
  local status=0
  # The targets that write each input to a file (archive, image_header, plist)
  # do so below TMPDIR: in a RAM folder where there is one, so that no input
  # waits on the disk.
  local tmp=${TMPDIR:-}
  if [ -z "$tmp" ]; then
    tmp=/tmp
    [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
  fi
  local options
  read -r -a options <<<"$(fuzz_options "$target")"
  # New inputs go to a scratch folder; the corpora are only read here.
  # The time limit of one input is generous: at nice 19 on a shared machine a
  # run may get no processor for ten seconds and more (runs on a loaded machine
  # stopped on inputs that take 10 ms), and a real hang still shows.
  TMPDIR=$tmp ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$exe" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "${options[@]}" "$@" "$work/new" "$corpus" "$seeds" >"$work/log" 2>&1 || status=$?
  ls "$corpus" | sort >"$work/before"
  # The working corpus stays small: past CORPUS_LIMIT files (default 300)
  # only the smallest of the new inputs are kept. A full corpus takes none, so
  # the merge is left out there (the message-set targets find tens of
  # thousands of new inputs an hour, and merging them took longer than the run).
  local limit=${CORPUS_LIMIT:-300} room
  room=$((limit - $(wc -l <"$work/before")))
  [ "$room" -gt 0 ] || room=0
  if [ "$room" -gt 0 ]; then
    TMPDIR=$tmp "$exe" -merge=1 -use_counters=0 "$corpus" "$seeds" "$work/new" >"$work/merge.log" 2>&1 || true
  else
    echo "fuzz: $corpus holds $limit files or more; no merge" >"$work/merge.log"
  fi
  rm -rf "$work/new"
  ls "$corpus" | sort | comm -13 "$work/before" - | (cd "$corpus" && xargs -r ls -S -r) |
    tail -n +$((room + 1)) | (cd "$corpus" && xargs -r rm -f)
  return $status
}
