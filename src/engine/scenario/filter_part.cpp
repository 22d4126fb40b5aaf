/*
 * Makes concrete filter variants from filter items and writes variants and filter sets as text.
 * The level values and window length are chosen by the caller. The text reuses filter_item's word
 * helpers.
 */
#include "scenario/filter_part.h"

namespace quintela {

// Copies every setting except MethodText, DrawsLen and the two level texts.
TFilterPart PartOfItem(const TFilterItem& item) {
    TFilterPart part;
    part.Active = item.Active;
    part.Method = item.Method;
    part.SortColumn = item.SortColumn;
    part.BottomUp = item.BottomUp;
    part.MultiSelect = item.MultiSelect;
    part.KeepSelected = item.KeepSelected;
    part.LevelMode = item.LevelMode;
    part.Weights = item.Weights;
    part.StopMode = item.StopMode;
    part.StopValue = item.StopValue;
    return part;
}

std::string FilterPartToText(const TFilterPart& part) {
    // Unlike the item's text, this has no sort column and always writes Method.Code followed by
    // the numeric length.
    std::string text = FilterLetters(part.BottomUp, part.MultiSelect, part.KeepSelected) + "#" +
                       part.Method.Code + ":" + std::to_string(part.DrawsLen) + "#" +
                       LevelText(part.LevelMode, part.LevelValue) + "#" +
                       StopText(part.StopMode, part.StopValue);
    if (part.Weights.CDLOverride) text += "#" + FilterWeightsText(part.Weights);
    return text;
}

std::string FilterRecToText(const TFilterRec& set) {
    std::string text;
    // Inactive slots are skipped. Two active parts give "A + B", and a set with no active part
    // gives empty text.
    for (const TFilterPart& part : set) {
        if (!part.Active) continue;
        if (!text.empty()) text += " + ";
        text += FilterPartToText(part);
    }
    return text;
}

}  // namespace quintela
