# Shared by ./test and the scripts that configure a build folder (sourced, not
# run): the compiler launcher arguments of cmake.

# $launcher: ccache as the compiler launcher where it is installed, else nothing.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
