#include "app/config_apply.h"

#include "app/engine.h"
#include "settings/config_edit.h"

namespace quintela {

int ApplyConfigData(TEngine& engine, const TConfigData& config) {
    const int mask = ConfigChangeMask(engine.Settings().Config(), config);
    engine.Settings().Config() = config;
    engine.Settings().SaveConfigSettings();
    return mask;
}

}  // namespace quintela
