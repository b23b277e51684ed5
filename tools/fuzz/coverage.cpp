// libFuzzer does not take the kind of tracing that g++ offers, but it watches counters of our own.

#include <cstdint>

namespace {

__attribute__((section("__libfuzzer_extra_counters"), used)) std::uint8_t counters[1 << 16];

}  // namespace

extern "C" {

__attribute__((no_sanitize("address", "undefined"))) void __wrap___sanitizer_cov_trace_pc() {
    ++counters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) % sizeof counters];
}

void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
