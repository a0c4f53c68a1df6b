// Linked into every test program of a sanitized build, so that a test run by
// hand behaves as it does under ctest. Options given in the environment
// still win over these.

extern "C" {

const char *__asan_default_options()
{
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

const char *__lsan_default_options()
{
    return "suppressions=" BREVICOR_SANITIZER_DIR "/lsan.supp";
}

const char *__ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1:suppressions=" BREVICOR_SANITIZER_DIR "/ubsan.supp";
}
}
