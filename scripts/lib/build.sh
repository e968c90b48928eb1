# Shared by ./test and the scripts that configure a build folder (sourced, not
# run): the compiler launcher arguments of cmake.

# $launcher: ccache as the compiler launcher where it is installed, else nothing.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # The batched folders compile with a precompiled header; the cache takes
  # such compiles only with these two checks relaxed (its own advice for
  # precompiled headers), and runs the compiler uncached otherwise.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
  # Paths below the checkout are hashed relative to it, so a clone in another
  # folder (as CI makes) is served from the same cache; the compile folder is
  # left out of the hash. The presets map the checkout to "." in debug info
  # and file names (-ffile-prefix-map), so no object names the first clone.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi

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
  cmake --preset dev -B "$1" "${launcher[@]}" >/dev/null
}

# build_jobs MAX: the build jobs for the batched folders; a batch needs up to
# about 2.5 GB while it compiles (MB_PER_JOB, default 2600).
build_jobs() {
  memory_jobs "${MB_PER_JOB:-2600}" "$1"
}
