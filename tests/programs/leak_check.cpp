// The programs that these tests start check their own leaks as they end. This process's leak checker keeps
// out: it can fault while it reads the thread-local storage of a process that has run a game in-process and
// started programs beside it, and that game is checked in every other suite.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return 1;
}
