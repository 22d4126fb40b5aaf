#include "app/prefetch_options.h"

#include "app/engine.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"

namespace quintela {

namespace {

namespace keys = main_window_keys;

void StoreOption(TEngine& engine, keys::TBoolKey key, bool on) {
    try {
        keys::Write(engine.Layout(), key, on);
    } catch (const EQuintelaError& e) {
        engine.Port().ShowMessage(TMessageKind::Error, e.what());
    }
}

}  // namespace

void ReadPrefetchOptions(TEngine& engine) {
    engine.StatsView().SetPrefetchsEnabled(keys::Read(engine.Layout(), keys::PrefetchsEnabled));
    engine.StatsView().SetShowTotalLine(keys::Read(engine.Layout(), keys::ShowTotalLine));
}

std::vector<TBuiltNormFile> SetPrefetchsEnabled(TEngine& engine, bool on) {
    engine.StatsView().SetPrefetchsEnabled(on);
    StoreOption(engine, keys::PrefetchsEnabled, on);
    return engine.NormFiles().UpdateNormFiles(false, NormMaskNone);
}

void SetShowTotalLine(TEngine& engine, bool on) {
    engine.StatsView().SetShowTotalLine(on);
    StoreOption(engine, keys::ShowTotalLine, on);
}

}  // namespace quintela
