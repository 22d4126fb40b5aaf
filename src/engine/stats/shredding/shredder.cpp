/*
 * Compiles a shredding formula once and turns its value for a set of numbers into digits.
 * TShredder keeps the compiled program, or none when the text does not parse, with the places
 * clamped to 0..MaxPlaces and the limit 10^places. TShredderRun is made for one fixed p and t and
 * holds a narrow and a wide run over the same program. A single value goes through the narrow run
 * first and falls back to the wide one only when the narrow result is Inexact. Values sends blocks
 * through the lane plan when the program has one. FormulaSyntaxError compiles the text only for
 * its message.
 */
#include "stats/shredding/shredder.h"

#include <algorithm>

namespace quintela {

namespace {

std::optional<TFormulaProgram> TryCompile(std::string_view text) {
    try {
        return CompileFormula(text);
    } catch (const EFormulaError&) {
        return std::nullopt;
    }
}

// Places is already clamped to 0..5 here, so the limit is at most 100000 and fits easily: 0 places
// gives 1, 3 places 1000.
uint32_t PowerOfTen(int places) {
    uint32_t limit = 1;
    for (int i = 0; i < places; ++i) limit *= 10;
    return limit;
}

}  // namespace

TShredder::TShredder(std::string_view text, int places)
    : FProgram(TryCompile(text)), FPlaces(std::clamp(places, 0, MaxPlaces)), FLimit(PowerOfTen(FPlaces)) {}

uint32_t TShredder::Value(const uint8_t* n, const uint8_t* p, const uint8_t* t) const {
    TShredderRun run(*this, p, t);
    return run.Value(n);
}

TShredderRun::TShredderRun(const TShredder& shredder, const uint8_t* p, const uint8_t* t)
    : FPlaces(shredder.FPlaces) {
    // With no places every value is 0 whatever the formula gives.
    if (!shredder.FProgram || FPlaces == 0) return;
    FNarrow.emplace(*shredder.FProgram, p, t);
    FWide.emplace(*shredder.FProgram, p, t);
    FRootStage = shredder.FProgram->RootStage;
    if (shredder.FProgram->HasLanes) FLanePlan = &shredder.FProgram->Lanes;
    std::copy_n(p, NumsInDraw, FBefore);
    std::copy_n(t, NumsInDraw, FTwoBefore);
}

void TShredderRun::Values(const TCombRec* combs, size_t count, uint32_t* values) {
    if (!FLanePlan) {
        for (size_t i = 0; i < count; ++i) values[i] = Value(combs[i].Nums);
        return;
    }
    // Made on first use: a run asked one value at a time has no need of them.
    if (!FLanes) FLanes.emplace(*FLanePlan, FBefore, FTwoBefore);
    // Blocks of FormulaLaneCount combinations, the last one possibly short: 37 combinations run as
    // 16, 16 and 5 lanes.
    for (size_t begin = 0; begin < count; begin += FormulaLaneCount) {
        const int n = static_cast<int>(std::min<size_t>(FormulaLaneCount, count - begin));
        FLanes->Load(combs + begin, n);
        FLanes->Run(n, FPlaces, values + begin);
    }
}

// Reached only when the narrow run was Inexact, so the wide run is brought up to the same numbers
// here.
uint32_t TShredderRun::WideValue(const uint8_t* n) {
    FWide->Update(n);
    return FWide->State() == TStepResult::Done ? FractionDigits(FWide->Value(), FPlaces) : 0;
}

std::optional<std::string> FormulaSyntaxError(std::string_view text) {
    try {
        CompileFormula(text);
        return std::nullopt;
    } catch (const EFormulaError& e) {
        return std::string(e.what());
    }
}

}  // namespace quintela
