// Linked into every program of a sanitizer build.

/// Mesa's drivers must stay loaded, or what they still hold at exit is reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
