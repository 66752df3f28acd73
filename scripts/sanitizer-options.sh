# shellcheck shell=bash
# The sanitizers' options for every sanitized run: scripts/test.sh (the tests under the
# sanitizers) and scripts/fuzz.sh (the fuzz targets) source this file, so both look for the same
# faults and report them alike. Leaks are looked for, a report ends the run with an abort, and
# the undefined-behaviour sanitizer's reports carry a stack trace.
# The leak checker of clang 14 misreads the dynamic TLS blocks that glibc 2.36 hands out to
# libraries loaded at run time and stops with "Tracer caught signal 11"; without watching
# __tls_get_addr it only scans less, so no leak goes unreported for it.
# shellcheck disable=SC2034 # read by the scripts that source this file
sanitizer_asan_options="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
# shellcheck disable=SC2034
sanitizer_ubsan_options="print_stacktrace=1"
