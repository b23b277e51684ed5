// Linked into every program of a sanitizer build.

/// Mesa's drivers must stay loaded, or what they still hold at exit is reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// SDL's connection to the desktop's message bus is never closed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// g++ 12's runtime guesses where a loaded library's thread-local storage lies. Now and then it guesses
/// wrong, and the leak check crashes on that address.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
