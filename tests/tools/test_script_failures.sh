# Sourced by the test scripts: a scratch folder `work`, removed when the script ends, and `fail`,
# which reports a failure and counts it so that one run reports them all.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $1" >&2
  failures=$((failures + 1))
}
