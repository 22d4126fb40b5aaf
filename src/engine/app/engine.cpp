/*
 * Builds the engine: a null port falls back to the silent port, and the stats view is wired to the
 * archive's draw lookup and to the norm files.
 */
#include "app/engine.h"

#include "core/game.h"

namespace quintela {

TEngine::TEngine(std::filesystem::path programDir, IUserPort* port)
    : FProgramDir(std::move(programDir)), FPort(port ? port : &SilentUserPort()) {
    FStatsView.SetDrawIndexLookup([this](int number) { return FArchive.FindDrawIndex(number); });
    FStatsView.SetNormSource(&FNormFiles);
}

TEngine::~TEngine() = default;

std::filesystem::path TEngine::DataFile(const std::string& extension) const {
    return FProgramDir / (std::string(ProgramName) + extension);
}

}  // namespace quintela
