# Shared by ./test and the scripts that configure a build folder (sourced, not
# run): how a build folder is configured and how many jobs it takes. The
# compiler cache needs nothing here: CMakeLists.txt takes it where installed.

# memory_jobs MB_PER_JOB MAX: how many jobs of MB_PER_JOB megabytes each the
# memory now available carries, between 1 and MAX (a build that runs out of
# memory on a machine without swap is killed, not slowed).
memory_jobs() {
  local per_job=$1 max=$2 available jobs
  available=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)
  [ -n "$available" ] || { echo "$max"; return; }
  jobs=$((available / per_job))
  [ "$jobs" -ge 1 ] || jobs=1
  [ "$jobs" -le "$max" ] || jobs=$max
  echo "$jobs"
}

# configure_build BUILD_DIR: the optimised folder that ./test and ./run share
# (one configuration, so that running one after the other rebuilds nothing):
# the preset dev of CMakePresets.json, which `cmake --preset dev` gives by hand.
configure_build() {
  cmake --preset dev -B "$1" >/dev/null
}

# build_jobs MAX: the build jobs for the batched folders; a batch needs up to
# about 2.5 GB while it compiles (MB_PER_JOB, default 2600).
build_jobs() {
  memory_jobs "${MB_PER_JOB:-2600}" "$1"
}

# disk_note DIR NEED_MB WHAT: says before a build when the disk under DIR has
# less room than the build is known to take (NEED_MB, less what DIR already
# holds), so that a link that then dies for want of room ("ld terminated with
# signal 7", as lld writes its output through a mapping) is explained. The
# build still runs: what is already built may need less.
disk_note() {
  local dir=$1 need=$2 what=$3 held free
  mkdir -p "$dir"
  held=$(du -sm "$dir" 2>/dev/null | cut -f1)
  free=$(df -Pm "$dir" 2>/dev/null | awk 'NR == 2 { print $4 }')
  [ -n "$free" ] && [ -n "$held" ] || return 0
  if [ $((free + held)) -lt "$need" ]; then
    echo "note: $what takes about $((need / 1024)) GB of disk; $((free / 1024)) GB are free under $dir" \
         "(and $((held / 1024)) GB built). A link that fails with a bus error ran out of room." >&2
  fi
}
