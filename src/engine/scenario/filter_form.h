// The logic of the filter dialog (TFormFilter): its opening values, loading a filter into it,
// which controls are enabled, which keys the value fields accept, the checks on OK and the
// filter it yields. The window only shows these values.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/filter_item.h"
#include "settings/config_data.h"
#include "core/ui_texts.h"

namespace quintela {

inline constexpr const char* FilterFormCaption = TX_NOOP("Фильтр");
inline constexpr const char* DirectionCaptions[] = {TX_NOOP("Сверху-вниз"), TX_NOOP("Снизу-вверх")};
inline constexpr const char* FilterModeCaptions[] = {TX_NOOP("Удалить выделенные"), TX_NOOP("Оставить выделенные")};
inline constexpr int32_t StopValueMax = 2147483647;

struct TFilterForm {
    int MethodIndex = 0;         // cbDrawsStatType: position in the statistics page's method list
    std::string DrawsText;       // edDrawsLen
    int SortIndex = 1;           // cbDrawsSortOrder: column of the statistics view
    int Direction = 0;           // cbDirection: 0 top-down, 1 bottom-up
    int FilterMode = 0;          // cbFilterMode: 0 remove the selected, 1 keep them
    bool MultiSelect = false;    // cbMultiSelect
    int LevelMode = 0;           // cbLevelMode
    std::string LevelValueText;  // edLevelValue
    TFilterWeights
        Weights;       // cbCDLOverride, edCoefCount, edCoefDeviation, edCoefLevel, cbCoefPercents, cbCoefAbs
    int StopMode = 0;  // cbStopMode
    int32_t StopValue = 1;  // edStopValue, 1 ... StopValueMax
    bool operator==(const TFilterForm&) const = default;
};

// Before a filter is loaded: the statistics page's selected method (its position in the
// method list) and number of draws; the weight controls show the current coefficients.
TFilterForm FilterFormOpening(int statsMethodIndex, int statsDrawsLen, const TCDLCoefficients& current);
// Loads an active item (an inactive one leaves the form as it is). methodList holds the
// registry entries of cbDrawsStatType in order; columnCount is the number of sort columns.
// A method the list does not hold leaves the form without a method (MethodIndex -1): showing
// another one would put it in the filter's place on OK.
void FilterFormLoad(TFilterForm& form, const TFilterItem& item, const std::vector<int>& methodList,
                    int columnCount, const TCDLCoefficients& current);

// A filter opened with a method the dialog's list does not hold: a code no method of the
// program has (a family not built yet), or a method left out of the favourites.
struct TFilterFormMissingMethod {
    std::string Note;        // beside the method list: "Неизвестный метод: SUMM"
    std::string FilterText;  // the filter as opened; OK gives it back while no method is chosen
};
std::optional<TFilterFormMissingMethod> FilterFormMissingMethod(std::string_view filterText,
                                                                const TFilterItem& item,
                                                                const std::vector<int>& methodList);

struct TFilterFormEnabling {
    bool Override = false;  // cbCDLOverride: only for the weight modes
    bool Weights = false;   // the five weight controls: when the override is enabled and ticked
};
TFilterFormEnabling FilterFormEnabling(const TFilterForm& form);

// edDrawsLen and edLevelValue take only digits, ",", ";", "-" and control characters.
bool FilterFormAcceptsChar(char32_t c);

enum class TFilterFormControl { DrawsLen, LevelMode, LevelValue, StopMode, DrawsStatType };
struct TFilterFormError {
    std::string Message;
    TFilterFormControl Focus;
};
// The OK checks in their order; nothing when the form is acceptable. methodSingleValue: the
// chosen method's values are single integers a user can type.
std::optional<TFilterFormError> CheckFilterForm(const TFilterForm& form, bool methodSingleValue);
// The active filter the dialog yields for the chosen method.
TFilterItem FilterFormItem(const TFilterForm& form, const TMethodRef& method);

}  // namespace quintela
