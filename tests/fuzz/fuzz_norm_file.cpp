// Norm files: any bytes decoded as a norm file; a distribution that decodes is then what the
// statistics view compares every method's window with (the full-set columns and chart).
#include "core/errors.h"
#include "fuzz_stats.h"
#include "stats/norm_file_format.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

class TFixedNorm : public INormSource {
  public:
    explicit TFixedNorm(TNormDistribution norm) : FNorm(std::move(norm)) {}
    std::optional<TNormDistribution> OpenNorm(int) override { return FNorm; }

  private:
    TNormDistribution FNorm;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNormDistribution norm;
    try {
        norm = DecodeNormFile(InputText(data, size));
    } catch (const EQuintelaError&) {
        return 0;
    }
    static TFuzzStats stats;
    stats.SetDraws(SampleDraws());
    TFixedNorm source(std::move(norm));
    stats.CalculateAll(&source, false);
    return 0;
}
