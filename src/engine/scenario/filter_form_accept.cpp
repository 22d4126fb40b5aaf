#include "scenario/filter_form_accept.h"

#include "scenario/text_words.h"
#include "stats/stat_list.h"
#include "stats/stats_view.h"
#include "core/ui_texts.h"

namespace quintela {

TFilterFormOutcome AcceptFilterForm(const TFilterForm& form, const std::vector<int>& methodList,
                                    const TStatList& stats, std::string_view keptText) {
    TFilterFormOutcome outcome;
    if (form.MethodIndex < 0 && !keptText.empty()) {
        outcome.FilterText = keptText;
        return outcome;
    }
    if (form.MethodIndex < 0 || form.MethodIndex >= static_cast<int>(methodList.size())) {
        outcome.Error = TFilterFormError{
            FormatText(Tx("Не выбран метод расчета статистики (cb: %s)!").c_str(), TStatsView::MethodListName),
            TFilterFormControl::DrawsStatType};
        return outcome;
    }
    const int entry = methodList[static_cast<std::size_t>(form.MethodIndex)];
    outcome.Error = CheckFilterForm(form, stats.ClassOf(entry).IsSingleValue());
    if (!outcome.Error)
        outcome.FilterText = FilterItemToText(FilterFormItem(form, {entry, stats.Code(entry)}));
    return outcome;
}

}  // namespace quintela
