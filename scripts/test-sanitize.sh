#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (g++) in
# build-sanitize/ and runs them under ctest. Any sanitizer report ends its test with a failure,
# and any failed test makes this script exit non-zero.
#
#   scripts/test-sanitize.sh        BUILD_SANITIZE=/tmp/other picks another folder
#
# Qt's own libraries are not instrumented: their memory faults go unseen, their leaks do not.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_SANITIZE:-build-sanitize}
jobs=${JOBS:-$(nproc)}
# g++ leaves float-cast-overflow out of "undefined"; an out-of-range conversion is ours to find.
# The instrumentation misleads -Wmaybe-uninitialized (std::regex); the normal build keeps it.
checks=address,undefined,float-cast-overflow
flags="-fsanitize=$checks -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow"
flags+=" -Wno-maybe-uninitialized"

./scripts/setup.sh

# The benchmarks run no test; leaving them out saves building them twice.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYHOP_BENCH=OFF -DSKYHOP_HARDENING=OFF -DSKYHOP_STATIC_MODULE_RUNTIME=OFF \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$checks" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$checks"

# Test discovery runs the test programs while building, so the options hold from here on.
# halt_on_error and the exit codes make the first report end the program with a failure.
# No strict_string_checks: it reads strndup's source up to a NUL, and libxkbcommon-x11 hands it
# unterminated names (the window would stop inside Qt's xcb start-up).
export ASAN_OPTIONS="halt_on_error=1:exitcode=86:detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=87"
# Leak detection stays on. Two leaks of system libraries seen here are suppressed: on X11 Qt's
# D-Bus thread still holds a libdbus read buffer when the program ends, and fontconfig keeps
# 288 bytes of its configuration (allocated inside FcInit, never freed without FcFini) where
# the leak checker cannot see a pointer to them.
suppressions=$(cd "$build" && pwd)/lsan.supp
printf 'leak:libdbus-1.so\nleak:libfontconfig.so\n' >"$suppressions"
export LSAN_OPTIONS="exitcode=88:suppressions=$suppressions:print_suppressions=0"

cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
