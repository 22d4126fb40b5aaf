#include "app/config_apply.h"

#include "app/engine.h"
#include "settings/config_edit.h"
#include "stats/norm_masks.h"

namespace quintela {

// A change bit names the same registry group as the maintenance's mask bit.
static_assert(ConfigChangeChannelSize == NormMaskChannels);
static_assert(ConfigChangeMatrixCols == NormMaskMatrix);
static_assert(ConfigChangeSegments == NormMaskSegments);

int ApplyConfigData(TEngine& engine, const TConfigData& config) {
    const int mask = ConfigChangeMask(engine.Settings().Config(), config);
    engine.Settings().Config() = config;
    engine.Settings().SaveConfigSettings();
    if ((mask & ConfigChangeIndexRanges) != 0) engine.Stats().RebuildKeepingNames(engine.NamesFile());
    engine.NormFiles().UpdateNormFiles(false, mask);
    return mask;
}

}  // namespace quintela
