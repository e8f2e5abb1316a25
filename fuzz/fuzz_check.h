// A broken promise of a reader is a fault like a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of a reader is a fault like a crash: say which and stop, so libFuzzer keeps the input.
inline void fuzz_check(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
        std::abort();
    }
}
