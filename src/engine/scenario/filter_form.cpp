#include "scenario/filter_form.h"

#include <algorithm>

#include "core/text_forms.h"
#include "scenario/script_codes.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* BadRangeText = TX_NOOP("Введен некорректный диапазон значений!");

}  // namespace

TFilterForm FilterFormOpening(int statsMethodIndex, int statsDrawsLen, const TCDLCoefficients& current) {
    TFilterForm form;
    form.MethodIndex = std::max(0, statsMethodIndex);
    form.DrawsText = std::to_string(statsDrawsLen);
    form.Weights = CoefficientsWeights(current, false);
    return form;
}

void FilterFormLoad(TFilterForm& form, const TFilterItem& item, const std::vector<int>& methodList,
                    int columnCount, const TCDLCoefficients& current) {
    if (!item.Active) return;
    const auto listed = std::find(methodList.begin(), methodList.end(), item.Method.Entry);
    form.MethodIndex = item.Method.IsSet() && listed != methodList.end()
                           ? static_cast<int>(listed - methodList.begin())
                           : -1;
    if (!item.DrawsLen.empty()) form.DrawsText = item.DrawsLen;
    if (!item.LevelValue.empty()) form.LevelValueText = item.LevelValue;
    form.SortIndex = std::clamp(item.SortColumn, 0, std::max(0, columnCount - 1));
    form.Direction = item.BottomUp ? 1 : 0;
    form.MultiSelect = item.MultiSelect;
    form.FilterMode = item.KeepSelected ? 1 : 0;
    form.LevelMode = std::clamp<int>(item.LevelMode, 0, LevelModeCount - 1);
    form.Weights = item.Weights.CDLOverride ? item.Weights : CoefficientsWeights(current, false);
    form.StopMode = std::clamp<int>(item.StopMode, 0, StopModeCount - 1);
    form.StopValue = std::clamp<int32_t>(item.StopValue, 1, StopValueMax);
}

std::optional<TFilterFormMissingMethod> FilterFormMissingMethod(std::string_view filterText,
                                                                const TFilterItem& item,
                                                                const std::vector<int>& methodList) {
    if (!item.Active) return std::nullopt;
    if (!item.Method.IsSet()) {
        const std::string code = item.MethodText.substr(0, item.MethodText.find(':'));
        return TFilterFormMissingMethod{Tx("Неизвестный метод: ") + code, std::string(filterText)};
    }
    if (std::find(methodList.begin(), methodList.end(), item.Method.Entry) != methodList.end())
        return std::nullopt;
    return TFilterFormMissingMethod{Tx("Метод не входит в избранные статистики: ") + item.Method.Code,
                                    std::string(filterText)};
}

TFilterFormEnabling FilterFormEnabling(const TFilterForm& form) {
    TFilterFormEnabling enabling;
    enabling.Override = IsWeightLevelMode(form.LevelMode);
    enabling.Weights = enabling.Override && form.Weights.CDLOverride;
    return enabling;
}

bool FilterFormAcceptsChar(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U',' || c == U';' || c == U'-' || c < 0x20 || c == 0x7F;
}

std::optional<TFilterFormError> CheckFilterForm(const TFilterForm& form, bool methodSingleValue) {
    const TIntArray draws = TextToInts(form.DrawsText);
    if (draws.empty() || (draws.size() == 1 && draws[0] == 0))
        return TFilterFormError{Tx(BadRangeText), TFilterFormControl::DrawsLen};
    if (form.LevelMode != 0) {
        if (form.LevelMode == LevelModeValueList && !methodSingleValue)
            return TFilterFormError{
                Tx("Для данного вида статистики не доступен режим выделения по списку значений!"),
                TFilterFormControl::LevelMode};
        if (TextToInts(form.LevelValueText).empty())
            return TFilterFormError{Tx(BadRangeText), TFilterFormControl::LevelValue};
    }
    if (form.MultiSelect && form.StopMode == smCombs)
        return TFilterFormError{
            Tx("В режиме мультивыделения остановка сценария по количеству комбинаций или чисел не может быть "
               "выполнена!\rВыберите другой способ останова."),
            TFilterFormControl::StopMode};
    return std::nullopt;
}

TFilterItem FilterFormItem(const TFilterForm& form, const TMethodRef& method) {
    TFilterItem item;
    item.Active = true;
    item.Method = method;
    item.MethodText = method.Code + ":" + form.DrawsText;
    item.DrawsLen = form.DrawsText;
    item.SortColumn = form.SortIndex;
    item.BottomUp = form.Direction == 1;
    item.MultiSelect = form.MultiSelect;
    item.KeepSelected = form.FilterMode == 1;
    item.LevelMode = static_cast<uint8_t>(std::clamp(form.LevelMode, 0, LevelModeCount - 1));
    item.LevelValue = form.LevelValueText;
    item.Weights = form.Weights;
    item.StopMode = static_cast<uint8_t>(std::clamp(form.StopMode, 0, StopModeCount - 1));
    item.StopValue = form.StopValue;
    return item;
}

}  // namespace quintela
