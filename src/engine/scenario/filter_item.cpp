/*
 * Converts one scenario filter to and from its "#"-separated text: the direction letters with the
 * sort column, the method with its window lengths, the level, the stop, and an optional fifth word
 * of weights. Encoding builds each word with a small helper, and filter_part.cpp reuses the same
 * helpers. Decoding splits the text on "#" and gives word n to its own reader. Each reader changes
 * the item's defaults only when its word is non-empty and recognised. Weights are also copied
 * field by field to and from TCDLCoefficients.
 */
#include "scenario/filter_item.h"

#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "scenario/script_codes.h"
#include "scenario/text_words.h"

namespace quintela {

// A field-for-field copy. WeightsCoefficients(CoefficientsWeights(c, any)) gives back c's five
// values; the CDLOverride flag is not carried into the coefficients.
TCDLCoefficients WeightsCoefficients(const TFilterWeights& weights) {
    TCDLCoefficients cdl;
    cdl.Count = weights.CoefCount;
    cdl.Deviation = weights.CoefDeviation;
    cdl.Level = weights.CoefLevel;
    cdl.UsePercents = weights.CoefPercents;
    cdl.UseAbsValues = weights.CoefAbs;
    return cdl;
}

TFilterWeights CoefficientsWeights(const TCDLCoefficients& coefficients, bool override) {
    TFilterWeights weights;
    weights.CDLOverride = override;
    weights.CoefCount = coefficients.Count;
    weights.CoefDeviation = coefficients.Deviation;
    weights.CoefLevel = coefficients.Level;
    weights.CoefPercents = coefficients.UsePercents;
    weights.CoefAbs = coefficients.UseAbsValues;
    return weights;
}

// Always three letters in a fixed order. ReadLetters relies on this when it takes the sort column
// from position 3 onward.
std::string FilterLetters(bool bottomUp, bool multiSelect, bool keepSelected) {
    std::string letters;
    letters += bottomUp ? 'B' : 'T';
    letters += multiSelect ? 'M' : 'S';
    letters += keepSelected ? 'F' : 'D';
    return letters;
}

// The parts are in the order ReadWeights numbers them, 1 to 5. The flags are written as "1"/"0"
// because the reader treats only "1" as true.
std::string FilterWeightsText(const TFilterWeights& weights) {
    return RealToText(weights.CoefCount) + ":" + RealToText(weights.CoefDeviation) + ":" +
           RealToText(weights.CoefLevel) + ":" + (weights.CoefPercents ? "1" : "0") + ":" +
           (weights.CoefAbs ? "1" : "0");
}

std::string LevelText(int levelMode, std::string_view value) {
    return LevelModeCode(levelMode) + ":" + std::string(value);
}

std::string StopText(int stopMode, int32_t stopValue) {
    return StopModeCode(stopMode) + ":" + std::to_string(stopValue);
}

std::string FilterItemToText(const TFilterItem& item) {
    if (!item.Active) return {};
    std::string text = FilterLetters(item.BottomUp, item.MultiSelect, item.KeepSelected) +
                       std::to_string(item.SortColumn) + "#";
    // An item whose method was found writes its code plus the drawn lengths. Otherwise the method
    // word is written back exactly as it was read, so an unknown code survives a round trip.
    text += item.Method.IsSet() ? item.Method.Code + ":" + item.DrawsLen : item.MethodText;
    text += "#" + LevelText(item.LevelMode, item.LevelValue) + "#" + StopText(item.StopMode, item.StopValue);
    // The weights word appears only with CDLOverride. Any fifth word turns that flag on again when
    // read back.
    if (item.Weights.CDLOverride) text += "#" + FilterWeightsText(item.Weights);
    return text;
}

namespace {

void ReadLetters(const std::string& word, TFilterItem& item) {
    // The letters take positions 0 to 2, so "TSD12" gives column 12. A word shorter than four
    // characters, or a tail ParseInt rejects, gives column 1 rather than the struct's default 0.
    const std::optional<int> column = word.size() >= 4 ? ParseInt(word.substr(3)) : std::nullopt;
    item.SortColumn = column.value_or(1);
    item.BottomUp = word.find('B') != std::string::npos;
    item.MultiSelect = word.find('M') != std::string::npos;
    item.KeepSelected = word.find('F') != std::string::npos;
}

void ReadMethod(const std::string& word, const IStatMethodLookup& methods, TFilterItem& item) {
    // MethodText is kept even when the lookup fails. The method and DrawsLen are set only on a
    // match, with DrawsLen taken from the second ":"-word.
    item.MethodText = word;
    if (auto method = methods.FindMethod(word)) {
        item.Method = std::move(*method);
        item.DrawsLen = Trim(WordOf(word, ":", 2));
    }
}

void ReadLevel(const std::string& word, TFilterItem& item) {
    if (word.empty()) return;
    // An unrecognised prefix leaves mode 0 and an empty value.
    if (const auto mode = LevelModeByPrefix(word)) {
        item.LevelMode = static_cast<uint8_t>(*mode);
        item.LevelValue = Trim(WordOf(word, ":", 2));
    }
}

void ReadStop(const std::string& word, TFilterItem& item) {
    if (word.empty()) return;
    if (const auto mode = StopModeByPrefix(word)) {
        item.StopMode = static_cast<uint8_t>(*mode);
        // A missing or non-integer value gives 1. An unrecognised prefix leaves mode and value at
        // 0.
        item.StopValue = ParseInt(WordOf(word, ":", 2)).value_or(1);
    }
}

void ReadWeights(const std::string& word, TFilterItem& item) {
    if (word.empty()) return;
    const std::vector<std::string> parts = SplitWords(word, ":");
    // Parts are numbered from 1. A number beyond the split gives empty text, so a short word such
    // as "2:1" yields ReadLenientReal("") for the level and false flags.
    const auto part = [&](std::size_t number) { return number <= parts.size() ? parts[number - 1] : ""; };
    TFilterWeights& weights = item.Weights;
    // Any non-empty fifth word turns the override on, whatever its parts contain.
    weights.CDLOverride = true;
    weights.CoefCount = ReadLenientReal(part(1));
    weights.CoefDeviation = ReadLenientReal(part(2));
    weights.CoefLevel = ReadLenientReal(part(3));
    weights.CoefPercents = part(4) == "1";
    weights.CoefAbs = part(5) == "1";
}

}  // namespace

TFilterItem TextToFilterItem(std::string_view text, const IStatMethodLookup& methods) {
    TFilterItem item;
    // Blank or whitespace-only text gives an inactive default item. FilterItemToText writes such
    // an item back as empty text.
    if (Trim(text).empty()) return item;
    item.Active = true;
    const std::vector<std::string> words = SplitWords(text, "#");
    const auto word = [&](std::size_t number) { return number <= words.size() ? words[number - 1] : ""; };
    ReadLetters(word(1), item);
    ReadMethod(word(2), methods, item);
    ReadLevel(word(3), item);
    ReadStop(word(4), item);
    ReadWeights(word(5), item);
    return item;
}

}  // namespace quintela
