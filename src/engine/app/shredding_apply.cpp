#include "app/shredding_apply.h"

#include "app/engine.h"
#include "stats/norm_masks.h"
#include "stats/shredding/shredder.h"
#include "core/ui_texts.h"

namespace quintela {

std::optional<TShreddingFormulaError> CheckShreddingSettings(const TShreddingSettings& settings) {
    for (size_t i = 0; i < settings.Formulas.size(); ++i) {
        const std::optional<std::string> error = FormulaSyntaxError(settings.Formulas[i].Formula);
        if (!error) continue;
        const int formula = static_cast<int>(i) + 1;
        return TShreddingFormulaError{formula,
                                      Tx("Ошибка в формуле ") + std::to_string(formula) + "!\r\r" + *error};
    }
    return std::nullopt;
}

int ApplyShreddingSettings(TEngine& engine, const TShreddingSettings& settings) {
    const int mask = settings == engine.Settings().Shredding() ? NormMaskNone : NormMaskShredding;
    engine.Settings().Shredding() = settings;
    engine.Settings().SaveShreddingSettings();
    engine.Stats().RebuildKeepingNames(engine.NamesFile());
    engine.NormFiles().UpdateNormFiles(false, mask);
    return mask;
}

}  // namespace quintela
