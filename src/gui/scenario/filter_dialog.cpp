/*
 * Builds the filter dialog in four groups: method, value selection, weight coefficients and stop
 * rule. The constructor parses the given filter text, loads it into a TFilterForm and shows it in
 * the controls. Form reads the controls back into a TFilterForm, which drives both the enabling of
 * the weight controls and, on OK, AcceptFilterForm. The dialog closes only when that check
 * succeeds, leaving the resulting text in FFilterText. A failed check shows the message and
 * focuses the control it names.
 */
#include "scenario/filter_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui_texts.h"
#include "scenario/filter_form_accept.h"
#include "scenario/key_char_filter.h"
#include "scenario/script_codes.h"
#include "scenario/stat_list_methods.h"
#include "stats/stat_list.h"
#include "stats/stats_view_columns.h"
#include "support/dialogs.h"
#include "support/eliding_combo_box.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// Spin box bounds and precision for the weight coefficients. Values beyond ±1e9 are clamped when
// shown.
constexpr double MaxCoefficient = 1e9;
constexpr int CoefDecimals = 3;

// A template so the eliding combo box gets the same name and sizing as the plain ones. The minimum
// width fits twelve characters.
template <class TCombo = QComboBox>
TCombo* MakeCombo(QWidget* parent, const char* name) {
    auto* combo = new TCombo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

// Calls caption with each index from 0 to count - 1, in order.
template <class TCaption>
void FillCombo(QComboBox* combo, int count, TCaption caption) {
    for (int i = 0; i < count; ++i) combo->addItem(ToQ(caption(i)));
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* MakeValueListEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The key filter is parented to the edit, so it is deleted with it. FilterFormAcceptsChar
    // decides which typed characters get through.
    edit->installEventFilter(new TKeyCharFilter(FilterFormAcceptsChar, edit));
    return edit;
}

// A caption above its control, in one cell of a grid.
void AddLabelled(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control,
                 int columnSpan = 1) {
    auto* label = new QLabel(caption, control->parentWidget());
    // The label is the control's buddy, so its mnemonic moves focus to the control. Each pair
    // takes the given row and the one below it.
    label->setBuddy(control);
    grid->addWidget(label, row, column, 1, columnSpan);
    grid->addWidget(control, row + 1, column, 1, columnSpan);
}

}  // namespace

TFormFilter::TFormFilter(QWidget* parent, const TStatList& stats, TStatsPageChoice statsPage,
                         const std::string& filterText)
    : QDialog(parent), FStats(stats), FMethodList(stats.MethodList(false)) {
    setObjectName(QStringLiteral("FormFilter"));
    setWindowTitle(ToQ(Tx(FilterFormCaption)));
    BuildControls();

    // The text is parsed first, then a default form is built from the stats page's method and draw
    // count, and the parsed item is loaded over it.
    const TFilterItem item = TextToFilterItem(filterText, TStatListMethods(stats));
    TFilterForm form = FilterFormOpening(statsPage.MethodIndex, statsPage.DrawsLen, stats.CDL());
    FilterFormLoad(form, item, FMethodList, StatsViewColumnCount, stats.CDL());
    // When the text names a method the list lacks, its text is kept for AcceptFilterForm and the
    // note explains it in red.
    if (const auto missing = FilterFormMissingMethod(filterText, item, FMethodList)) {
        FKeptText = missing->FilterText;
        FMethodNote->setText(ToQ(missing->Note));
    }
    FMethodNote->setVisible(!FMethodNote->text().isEmpty());
    ShowForm(form);
    // Run after ShowForm so the enabling matches the loaded values.
    UpdateEnabling();
}

void TFormFilter::BuildControls() {
    auto* methodGroup = new QGroupBox(this);
    auto* methodGrid = new QGridLayout(methodGroup);
    // Long method names are shortened in the middle, with the whole name as the tooltip.
    FDrawsStatType = MakeCombo<TElidingComboBox>(methodGroup, "cbDrawsStatType");
    // Entries are added in FMethodList order, so combo index i is FMethodList[i].
    for (int entry : FMethodList) FDrawsStatType->addItem(ToQ(FStats.DisplayName(entry, true)));
    FDrawsStatType->setMaxVisibleItems(24);
    AddLabelled(methodGrid, 0, 0, Ui("Тип фильтра:"), FDrawsStatType, 2);
    FMethodNote = new QLabel(methodGroup);
    FMethodNote->setObjectName(QStringLiteral("lblMethodNote"));
    FMethodNote->setStyleSheet(QStringLiteral("color: #b00000;"));
    methodGrid->addWidget(FMethodNote, 2, 0, 1, 2);
    FDrawsLen = MakeValueListEdit(methodGroup, "edDrawsLen");
    AddLabelled(methodGrid, 3, 0, Ui("Количество тиражей:"), FDrawsLen);
    FSortOrder = MakeCombo(methodGroup, "cbDrawsSortOrder");
    FillCombo(FSortOrder, StatsViewColumnCount, StatsViewColumnCaption);
    // All sort columns fit in the drop-down without scrolling.
    FSortOrder->setMaxVisibleItems(StatsViewColumnCount);
    AddLabelled(methodGrid, 3, 1, Ui("Сортировать по столбцу:"), FSortOrder);
    FDirection = MakeCombo(methodGroup, "cbDirection");
    for (const char* caption : DirectionCaptions) FDirection->addItem(ToQ(Tx(caption)));
    AddLabelled(methodGrid, 5, 0, Ui("Направление:"), FDirection);
    FFilterMode = MakeCombo(methodGroup, "cbFilterMode");
    for (const char* caption : FilterModeCaptions) FFilterMode->addItem(ToQ(Tx(caption)));
    AddLabelled(methodGrid, 5, 1, Ui("Режим фильтра:"), FFilterMode);
    FMultiSelect = MakeCheck(methodGroup, "cbMultiSelect",
                             Ui("Использовать режим одновременного выделения нескольких значений в списке"));
    methodGrid->addWidget(FMultiSelect, 7, 0, 1, 2);
    methodGrid->setColumnStretch(0, 1);
    methodGrid->setColumnStretch(1, 1);

    auto* levelGroup = new QGroupBox(this);
    auto* levelGrid = new QGridLayout(levelGroup);
    FLevelMode = MakeCombo(levelGroup, "cbLevelMode");
    FillCombo(FLevelMode, LevelModeCount, LevelModeCaption);
    FLevelMode->setMaxVisibleItems(LevelModeCount);
    AddLabelled(levelGrid, 0, 0, Ui("Режим выделения значений в списке статистики:"), FLevelMode);
    FLevelValue = MakeValueListEdit(levelGroup, "edLevelValue");
    AddLabelled(levelGrid, 2, 0, Ui("Значения:"), FLevelValue);

    auto* weightGroup = new QGroupBox(this);
    auto* weightGrid = new QGridLayout(weightGroup);
    FOverride = MakeCheck(weightGroup, "cbCDLOverride",
                          Ui("Использовать приведенные ниже коэффициенты для расчета значений \"Вес\""));
    weightGrid->addWidget(FOverride, 0, 0, 1, 3);
    static constexpr const char* CoefNames[] = {"edCoefCount", "edCoefDeviation", "edCoefLevel"};
    static constexpr const char* CoefCaptions[] = {QT_TRANSLATE_NOOP("Quintela", "Количество:"),
                                                   QT_TRANSLATE_NOOP("Quintela", "Отклонение:"),
                                                   QT_TRANSLATE_NOOP("Quintela", "Глубина:")};
    // One spin box per entry of FCoefs, named and captioned by index from the arrays above; they
    // sit side by side in row 1.
    for (size_t i = 0; i < FCoefs.size(); ++i) {
        auto* edit = new QDoubleSpinBox(weightGroup);
        edit->setObjectName(QString::fromLatin1(CoefNames[i]));
        edit->setDecimals(CoefDecimals);
        edit->setRange(-MaxCoefficient, MaxCoefficient);
        edit->setSingleStep(0.1);
        FCoefs[i] = edit;
        AddLabelled(weightGrid, 1, static_cast<int>(i), Ui(CoefCaptions[i]), edit);
    }
    FPercents = MakeCheck(weightGroup, "cbCoefPercents", Ui("Использовать значения в %"));
    FAbs = MakeCheck(weightGroup, "cbCoefAbs", Ui("Использовать абсолютные значения"));
    weightGrid->addWidget(FPercents, 3, 0, 1, 3);
    weightGrid->addWidget(FAbs, 4, 0, 1, 3);

    auto* stopGroup = new QGroupBox(this);
    auto* stopGrid = new QGridLayout(stopGroup);
    FStopMode = MakeCombo(stopGroup, "cbStopMode");
    FillCombo(FStopMode, StopModeCount, StopModeCaption);
    AddLabelled(stopGrid, 0, 0, Ui("Остановка по:"), FStopMode);
    FStopValue = new QSpinBox(stopGroup);
    FStopValue->setObjectName(QStringLiteral("edStopValue"));
    // QSpinBox clamps values, so a loaded stop value outside 1 to StopValueMax shows as the
    // nearest bound.
    FStopValue->setRange(1, StopValueMax);
    AddLabelled(stopGrid, 0, 1, Ui("Значение:"), FStopValue);
    stopGrid->setColumnStretch(0, 2);
    stopGrid->setColumnStretch(1, 1);

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    // OK goes through TryAccept instead of accept, so the dialog stays open when the form is
    // refused.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFormFilter::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* group : {static_cast<QWidget*>(methodGroup), static_cast<QWidget*>(levelGroup),
                           static_cast<QWidget*>(weightGroup), static_cast<QWidget*>(stopGroup)})
        layout->addWidget(group);
    layout->addWidget(buttons);
    // Wide enough for the long check box captions whatever the screen's size.
    setMinimumWidth(std::max(560, layout->sizeHint().width()));

    // Changes to the level mode and the override check re-run the enabling at once.
    connect(FLevelMode, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    connect(FOverride, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
}

void TFormFilter::ShowForm(const TFilterForm& form) {
    // With no methods nothing is selected. Otherwise the index is clamped to the last entry, so a
    // stored index 7 with five entries selects entry 4.
    FDrawsStatType->setCurrentIndex(
        FMethodList.empty() ? -1 : std::min(form.MethodIndex, FDrawsStatType->count() - 1));
    FDrawsLen->setText(ToQ(form.DrawsText));
    FSortOrder->setCurrentIndex(form.SortIndex);
    FDirection->setCurrentIndex(form.Direction);
    FFilterMode->setCurrentIndex(form.FilterMode);
    FMultiSelect->setChecked(form.MultiSelect);
    FLevelMode->setCurrentIndex(form.LevelMode);
    FLevelValue->setText(ToQ(form.LevelValueText));
    FOverride->setChecked(form.Weights.CDLOverride);
    // The loaded values keep long double precision, while the boxes round to three decimals and
    // clamp to ±1e9. FShownCoefs records what each box ends up showing.
    FLoadedCoefs = {form.Weights.CoefCount, form.Weights.CoefDeviation, form.Weights.CoefLevel};
    for (size_t i = 0; i < FCoefs.size(); ++i) {
        FCoefs[i]->setValue(static_cast<double>(FLoadedCoefs[i]));
        FShownCoefs[i] = FCoefs[i]->value();
    }
    FPercents->setChecked(form.Weights.CoefPercents);
    FAbs->setChecked(form.Weights.CoefAbs);
    FStopMode->setCurrentIndex(form.StopMode);
    FStopValue->setValue(form.StopValue);
}

// Reads every control back into a TFilterForm; UpdateEnabling and TryAccept both start from it.
TFilterForm TFormFilter::Form() const {
    TFilterForm form;
    form.MethodIndex = FDrawsStatType->currentIndex();
    form.DrawsText = FromQ(FDrawsLen->text());
    form.SortIndex = FSortOrder->currentIndex();
    form.Direction = FDirection->currentIndex();
    form.FilterMode = FFilterMode->currentIndex();
    form.MultiSelect = FMultiSelect->isChecked();
    form.LevelMode = FLevelMode->currentIndex();
    form.LevelValueText = FromQ(FLevelValue->text());
    form.Weights.CDLOverride = FOverride->isChecked();
    std::array<long double, 3> coefs{};
    for (size_t i = 0; i < FCoefs.size(); ++i) {
        const double shown = FCoefs[i]->value();
        // An untouched box returns the loaded value rather than its rounded display. Loaded
        // 0.12345 shows as 0.123 and comes back as 0.12345, while a box edited to 0.2 gives 0.2.
        coefs[i] = shown == FShownCoefs[i] ? FLoadedCoefs[i] : static_cast<long double>(shown);
    }
    form.Weights.CoefCount = coefs[0];
    form.Weights.CoefDeviation = coefs[1];
    form.Weights.CoefLevel = coefs[2];
    form.Weights.CoefPercents = FPercents->isChecked();
    form.Weights.CoefAbs = FAbs->isChecked();
    form.StopMode = FStopMode->currentIndex();
    form.StopValue = FStopValue->value();
    return form;
}

void TFormFilter::UpdateEnabling() {
    // Enabling is derived from the whole current form. The coefficient boxes and both coefficient
    // checks switch together.
    const TFilterFormEnabling enabling = FilterFormEnabling(Form());
    FOverride->setEnabled(enabling.Override);
    for (QDoubleSpinBox* edit : FCoefs) edit->setEnabled(enabling.Weights);
    FPercents->setEnabled(enabling.Weights);
    FAbs->setEnabled(enabling.Weights);
}

void TFormFilter::showEvent(QShowEvent* event) {
    // Recomputed before the dialog appears, so it matches whatever was set since construction.
    UpdateEnabling();
    QDialog::showEvent(event);
}

QWidget* TFormFilter::ControlOf(TFilterFormControl control) const {
    switch (control) {
        case TFilterFormControl::DrawsLen:
            return FDrawsLen;
        case TFilterFormControl::LevelMode:
            return FLevelMode;
        case TFilterFormControl::LevelValue:
            return FLevelValue;
        case TFilterFormControl::StopMode:
            return FStopMode;
        case TFilterFormControl::DrawsStatType:
            return FDrawsStatType;
    }
    // A focus value not listed above gives null, and TryAccept then leaves the focus where it is.
    return nullptr;
}

void TFormFilter::TryAccept() {
    // FKeptText goes along with the form, so the check sees the text kept for a method missing
    // from the list.
    const TFilterFormOutcome outcome = AcceptFilterForm(Form(), FMethodList, FStats, FKeptText);
    // On refusal the dialog stays open, shows the message and moves focus to the named control.
    if (outcome.Error) {
        ShowErrorBox(this, MessageText(outcome.Error->Message));
        if (QWidget* control = ControlOf(outcome.Error->Focus)) control->setFocus();
        return;
    }
    // The text is stored before accept, so it is ready when exec returns.
    FFilterText = outcome.FilterText;
    accept();
}

}  // namespace quintela::gui
