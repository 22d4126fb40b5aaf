/*
 * Builds the line dialog from two group boxes. The options group holds the comment, the starting
 * list, the excluded draws, the result mode and two flags; the filter group has FiltersPerLine
 * rows, each a text field with a "..." button. ShowForm fills the controls once all widgets exist,
 * and Form reads them back. OK and Cancel only accept or reject. Filter editing goes through the
 * FEditFilter callback: the button or a double click passes the field's text and writes back the
 * returned text, and an empty result leaves the field unchanged.
 */
#include "scenario/script_line_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "scenario/script_codes.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

QComboBox* MakeCombo(QWidget* parent, const char* name, int count, std::string (*caption)(int)) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    // Item i's caption is caption(i), so a combo index equals the code; ShowForm and Form use
    // indices directly for this reason.
    for (int i = 0; i < count; ++i) combo->addItem(ToQ(caption(i)));
    return combo;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* MakeLabel(const QString& caption, QWidget* buddy) {
    // The label is parented to the buddy's parent, so both sit in the same group box. The buddy
    // link passes the label's keyboard focus to the field.
    auto* label = new QLabel(caption, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

}  // namespace

TFormScript::TFormScript(QWidget* parent, const QString& caption, const TScriptLineForm& form,
                         TFilterEditor editFilter)
    : QDialog(parent), FEditFilter(std::move(editFilter)) {
    setObjectName(QStringLiteral("FormScript"));
    setWindowTitle(caption);

    auto* optionsGroup = new QGroupBox(this);
    auto* options = new QGridLayout(optionsGroup);
    FComments = new QLineEdit(optionsGroup);
    FComments->setObjectName(QStringLiteral("edComments"));
    options->addWidget(MakeLabel(Ui("Комментарии:"), FComments), 0, 0, 1, 2);
    options->addWidget(FComments, 1, 0, 1, 2);
    FStartCombsType =
        MakeCombo(optionsGroup, "cbStartCombsType", StartCombsTypeCount, StartCombsDialogCaption);
    options->addWidget(MakeLabel(Ui("Начальный список комбинаций:"), FStartCombsType), 2, 0);
    options->addWidget(FStartCombsType, 3, 0);
    FDrawsExclude = new QSpinBox(optionsGroup);
    FDrawsExclude->setObjectName(QStringLiteral("edDrawsExclude"));
    // The spin box keeps values within 0..DrawsExcludeMax, so a larger preset shows as
    // DrawsExcludeMax.
    FDrawsExclude->setRange(0, DrawsExcludeMax);
    options->addWidget(MakeLabel(Ui("Кол-во тиражей:"), FDrawsExclude), 2, 1);
    options->addWidget(FDrawsExclude, 3, 1);
    FResultCombsMode =
        MakeCombo(optionsGroup, "cbResultCombsMode", ResultCombsModeCount, ResultCombsLongCaption);
    options->addWidget(
        MakeLabel(Ui("В случае неоднозначного результата после применения фильтров:"), FResultCombsMode), 4,
        0, 1, 2);
    options->addWidget(FResultCombsMode, 5, 0, 1, 2);
    FClearStakes = MakeCheck(optionsGroup, "cbClearStakes",
                             Ui("Удалить все ставки перед выполнением (накопление только рейтинга)"));
    FNewOnly = MakeCheck(optionsGroup, "cbNewOnly",
                         Ui("Только новые ставки (пропускать те ставки, которые уже есть в списке)"));
    options->addWidget(FClearStakes, 6, 0, 1, 2);
    options->addWidget(FNewOnly, 7, 0, 1, 2);
    // With a 3:1 stretch, the combo column takes three quarters of the extra width.
    options->setColumnStretch(0, 3);
    options->setColumnStretch(1, 1);

    auto* filtersGroup = new QGroupBox(this);
    auto* filters = new QGridLayout(filtersGroup);
    // Slots are 1-based, matching EditFilter and FilterEdit; row = slot - 1 indexes the arrays and
    // grid rows.
    for (int slot = 1; slot <= FiltersPerLine; ++slot) {
        auto* edit = new QLineEdit(filtersGroup);
        edit->setObjectName(QStringLiteral("edFilter%1").arg(slot));
        // The dialog watches the field's events to catch double clicks in eventFilter.
        edit->installEventFilter(this);
        auto* button = new QPushButton(QStringLiteral("..."), filtersGroup);
        button->setObjectName(QStringLiteral("btnFilter%1").arg(slot));
        // The button is as wide as the "..." text plus 24 pixels of padding.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
        // With auto-default off, Enter does not press a focused "..." button.
        button->setAutoDefault(false);
        // slot is captured by value, so each button opens its own row.
        connect(button, &QPushButton::clicked, this, [this, slot] { EditFilter(slot); });
        const int row = slot - 1;
        filters->addWidget(MakeLabel(Ui("Фильтр %1:").arg(slot), edit), row, 0);
        filters->addWidget(edit, row, 1);
        filters->addWidget(button, row, 2);
        FFilters[static_cast<size_t>(row)] = edit;
        FFilterButtons[static_cast<size_t>(row)] = button;
    }
    filters->setColumnStretch(1, 1);

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optionsGroup);
    layout->addWidget(filtersGroup);
    layout->addWidget(buttons);
    // The dialog is at least 620 pixels wide, or wider when the layout needs more.
    setMinimumWidth(std::max(620, layout->sizeHint().width()));

    // ShowForm needs every control created, so it runs last.
    ShowForm(form);
}

void TFormScript::ShowForm(const TScriptLineForm& form) {
    FComments->setText(ToQ(form.Comment));
    FStartCombsType->setCurrentIndex(form.StartCombsType);
    FDrawsExclude->setValue(form.DrawsExclude);
    FResultCombsMode->setCurrentIndex(form.ResultCombsMode);
    FClearStakes->setChecked(form.ClearStakes);
    FNewOnly->setChecked(form.NewOnly);
    for (size_t i = 0; i < FFilters.size(); ++i) FFilters[i]->setText(ToQ(form.Filters[i]));
}

TScriptLineForm TFormScript::Form() const {
    TScriptLineForm form;
    form.Comment = FromQ(FComments->text());
    form.StartCombsType = FStartCombsType->currentIndex();
    form.DrawsExclude = FDrawsExclude->value();
    form.ResultCombsMode = FResultCombsMode->currentIndex();
    form.ClearStakes = FClearStakes->isChecked();
    form.NewOnly = FNewOnly->isChecked();
    for (size_t i = 0; i < FFilters.size(); ++i) form.Filters[i] = FromQ(FFilters[i]->text());
    return form;
}

void TFormScript::EditFilter(int slot) {
    // Out-of-range slots and a missing editor do nothing.
    if (slot < 1 || slot > FiltersPerLine || !FEditFilter) return;
    QLineEdit* edit = FilterEdit(slot);
    // A nullopt result from the editor leaves the field's text as it was.
    if (const auto text = FEditFilter(FromQ(edit->text()))) edit->setText(ToQ(*text));
}

bool TFormScript::eventFilter(QObject* watched, QEvent* event) {
    // A double click on one of the filter fields opens that slot's editor and consumes the event;
    // all other events take the default handling.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (size_t i = 0; i < FFilters.size(); ++i)
            if (watched == FFilters[i]) {
                EditFilter(static_cast<int>(i) + 1);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quintela::gui
