// Whether the hot loops over combination lists (filtering, the full-set pass, removing
// drawn combinations, generation) may take their AVX-512 forms. Each such loop has a plain
// form too, which gives the same results; the vector form is chosen at run time, so the
// program still runs on processors without these instructions.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUINTELA_VECTOR_KERNELS 1
// The instruction subsets the vector forms use (those of current AMD and Intel server and
// desktop processors with AVX-512).
#define QUINTELA_VECTOR_TARGET                                                           \
    __attribute__((                                                                      \
        target("avx512f,avx512bw,avx512vl,avx512dq,avx512vbmi,avx512vbmi2,avx512bitalg," \
               "avx512vpopcntdq,bmi,bmi2,popcnt")))
// Around vector code: GCC 12 takes the undefined source register of the unmasked AVX-512
// intrinsics for a read of an uninitialised value.
#if defined(__clang__)
#define QUINTELA_VECTOR_CODE_BEGIN
#define QUINTELA_VECTOR_CODE_END
#else
#define QUINTELA_VECTOR_CODE_BEGIN                                                       \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"") \
        _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define QUINTELA_VECTOR_CODE_END _Pragma("GCC diagnostic pop")
#endif
#else
#define QUINTELA_VECTOR_KERNELS 0
#endif

namespace quintela {

// True when the processor and the system support the vector forms and they are allowed.
bool VectorKernelsEnabled();

// Tests switch the vector forms off to check the plain forms on the same machine.
void AllowVectorKernels(bool allowed);

// Switches them off for its lifetime and back to what they were after.
class TPlainKernelsScope {
  public:
    TPlainKernelsScope();
    ~TPlainKernelsScope();
    TPlainKernelsScope(const TPlainKernelsScope&) = delete;
    TPlainKernelsScope& operator=(const TPlainKernelsScope&) = delete;

  private:
    bool FWasAllowed;
};

}  // namespace quintela
