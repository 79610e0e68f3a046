#!/usr/bin/env bash
# Runs scripts/install-deps on a machine where nothing is installed, with every command that
# would change the machine replaced by one that only writes down what it was asked to do, and
# checks that ./run asks only for what the program needs and ./test for the rest.
# usage: install_deps_test.sh REPOSITORY
set -uo pipefail
repository=$1
source "$(dirname "$0")/test_script_failures.sh"

mkdir "$work/bin"
# Nothing is installed, no locale generated, and the user is no root, so that every change goes
# through sudo, which records it and runs nothing.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/locale"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\necho "$*" >>"%s/changes"\ncat >/dev/null\n' "$work" >"$work/bin/sudo"
chmod +x "$work/bin/"*

# changes_of PURPOSE: what install-deps PURPOSE asked to change, one command a line.
changes_of() {
  rm -f "$work/changes"
  PATH="$work/bin:$PATH" bash "$repository/scripts/install-deps" "$1" </dev/null >/dev/null ||
    fail "install-deps $1: exit code $?"
  cat "$work/changes" 2>/dev/null
}

run_changes=$(changes_of run)
test_changes=$(changes_of test)
run_install=$(grep 'apt-get install' <<<"$run_changes")
test_install=$(grep 'apt-get install' <<<"$test_changes")

for package in qt6-base-dev libqcustomplot-dev libjpeg62-turbo-dev libfast-float-dev g++ cmake; do
  grep -qw -- "$package" <<<"$run_install" || fail "run does not install $package"
  grep -qw -- "$package" <<<"$test_install" || fail "test does not install $package"
done
for package in libgtest-dev libbenchmark-dev libfftw3-dev libsegyio-dev clang-format xvfb \
  openbox wmctrl poppler-utils locales; do
  grep -qw -- "$package" <<<"$run_install" && fail "run installs $package, which only tests need"
  grep -qw -- "$package" <<<"$test_install" || fail "test does not install $package"
done
grep -q 'locale' <<<"$(grep -v 'apt-get install' <<<"$run_changes")" &&
  fail "run changes the locale configuration"
grep -q 'locale-gen' <<<"$test_changes" || fail "test does not generate the German locale"
bash "$repository/scripts/install-deps" >/dev/null 2>&1 && fail "no purpose is no usage"

grep -qx 'scripts/install-deps run' "$repository/run" || fail "./run installs other than run's"
grep -qx 'scripts/install-deps test' "$repository/test" || fail "./test installs other than test's"

exit $((failures > 0))
