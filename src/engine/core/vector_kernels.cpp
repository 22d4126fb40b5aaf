/*
 * Decides at run time whether the vector kernels may run. Processor support is probed once and
 * cached, and an atomic allow flag can switch the kernels off. TPlainKernelsScope saves and clears
 * that flag and restores it when it is destroyed.
 */
#include "core/vector_kernels.h"

#include <atomic>

namespace quintela {

namespace {

bool ProcessorHasVectorKernels() {
#if QUINTELA_VECTOR_KERNELS
    // The compiler's feature check also asks the system whether it saves the AVX-512 registers.
    __builtin_cpu_init();
    // All eleven features must be reported; if any one is missing, the plain forms are used.
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
           __builtin_cpu_supports("avx512bitalg") && __builtin_cpu_supports("avx512vpopcntdq") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

std::atomic<bool> Allowed{true};

}  // namespace

bool VectorKernelsEnabled() {
    // The probe runs once, at the first call; later calls only read the flag.
    static const bool supported = ProcessorHasVectorKernels();
    return supported && Allowed.load(std::memory_order_relaxed);
}

void AllowVectorKernels(bool allowed) { Allowed.store(allowed, std::memory_order_relaxed); }

// exchange returns the earlier value, so nested scopes restore the flag in reverse order.
TPlainKernelsScope::TPlainKernelsScope() : FWasAllowed(Allowed.exchange(false)) {}

TPlainKernelsScope::~TPlainKernelsScope() { Allowed.store(FWasAllowed); }

}  // namespace quintela
