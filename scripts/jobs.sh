# Sourced by scripts/build and scripts/test: takes a leading "-j N", "-jN", "--jobs N" or "--jobs=N"
# off the arguments into $jobs (empty when none is given); a count that is not a whole number above 0
# stops the script.
jobs=
case "${1:-}" in
  -j | --jobs) [ $# -ge 2 ] || { echo "$0: $1 needs a job count" >&2; exit 2; }; jobs=$2; shift 2 ;;
  -j*) jobs=${1#-j}; shift ;;
  --jobs=*) jobs=${1#--jobs=}; shift ;;
esac
case "$jobs" in
  "") ;;
  *[!0-9]* | 0*) echo "$0: the job count must be a whole number above 0, got \"$jobs\"" >&2; exit 2 ;;
esac
