#!/usr/bin/env bash
# Builds Tavora twice (Release with g++, and clang with AddressSanitizer and
# UndefinedBehaviorSanitizer plus the fuzz targets), warnings as errors, and
# runs every test: unit and window suites, short fuzz runs, the end-to-end
# tests that drive the real program under Xvfb, and the Debian package
# installed, started and removed on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Source checks"
tools/check-format
tools/check-layers

echo "== Release build (g++)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTAVORA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
# Once more, every test program in one process with its tests shuffled.
tools/run-shuffled build

echo "== Debian package (installed, started and removed)"
tools/test-deb.sh build

echo "== Sanitizer build (clang, ASan + UBSan)"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON -DTAVORA_SANITIZE=ON -DTAVORA_FUZZ=ON -DTAVORA_BENCHMARKS=OFF -DTAVORA_WERROR=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900 -LE e2e

echo "== Fuzzing (short runs of every target, two at a time)"
tools/fuzz-all -j 2 "${TAVORA_FUZZ_SECONDS:-20}"

echo "== All tests passed"
