# Sourced by tools/test.sh and fuzz/run.sh: what the sanitizer builds run
# with. Any report fails the run; tests/lsan.supp names the toolkit's caches
# that LeakSanitizer is not to report.
sanitizer_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$sanitizer_root/tests/lsan.supp:print_suppressions=0"
# GTK's accessibility bridge looks for a session bus that a virtual display
# does not have, and keeps what it set up for that until the end; it is
# none of ours, and its stacks end inside glib, where they cannot be told
# from a leak of an event handler of ours.
export NO_AT_BRIDGE=1
