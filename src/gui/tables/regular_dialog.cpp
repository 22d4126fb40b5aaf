/*
 * Dialog that edits a regular table stake: a comment, a start combination that is either fixed or
 * taken from the previous draw, and a step from -50 to 50. TryAccept checks the input and writes
 * FResult only when every check passes. A refused OK therefore leaves the dialog open and FResult
 * unchanged. The start edit is enabled only when a single record is selected and the constant
 * option is chosen.
 */
#include "tables/regular_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "stakes/stake_dialog_fields.h"
#include "stakes/stake_text.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

constexpr int MaxStep = 50;

// The start combination shown is the text of column 1 of the record's cells.
QString StartText(const TTableStakeRecord& regular) { return ToQ(RegularCell(regular, 1)); }

}  // namespace

TRegularDialog::TRegularDialog(QWidget* parent, const TTableStakeRecord& regular,
                               const TRegularTables& existing, bool singleSelected)
    : QDialog(parent), FExisting(existing), FSingleSelected(singleSelected) {
    setObjectName(QStringLiteral("FormTableStake"));
    // FResult starts with the record's start numbers, which stand whenever the start edit is not
    // used.
    std::copy(std::begin(regular.Start), std::end(regular.Start), FResult.Start.Nums);
    setWindowTitle(Ui("Добавление регулярной ставки"));

    FComment = new QLineEdit(ToQ(RegularComment(regular)), this);
    FComment->setObjectName(QStringLiteral("edComment"));
    FComment->setMaxLength(StakeCommentMaxLength);
    FConstant = new QRadioButton(Ui("Использовать постоянную стартовую комбинацию:"), this);
    FConstant->setObjectName(QStringLiteral("rbConstant"));
    // With several records selected the edit shows a placeholder text instead of numbers, and
    // StartEditable keeps it disabled.
    FStart = new QLineEdit(singleSelected ? StartText(regular) : Ui(SelectedCombsText), this);
    FStart->setObjectName(QStringLiteral("edStart"));
    FStart->setToolTip(Ui("Введите числа, разделенные точкой с запятой или запятой"));
    FLastDraw = new QRadioButton(Ui("Использовать данные предыдущего тиража"), this);
    FLastDraw->setObjectName(QStringLiteral("rbLastDraw"));
    (regular.LastDraw != 0 ? FLastDraw : FConstant)->setChecked(true);
    FStep = new QSpinBox(this);
    FStep->setObjectName(QStringLiteral("edStep"));
    FStep->setRange(-MaxStep, MaxStep);
    FStep->setValue(regular.Step);
    const QString stepHint = Ui("Шаг изменения элементов комбинации");
    FStep->setToolTip(stepHint);
    auto* stepLabel = new QLabel(Ui("Шаг:"), this);
    stepLabel->setToolTip(stepHint);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Ui("Комментарий к ставке:"), this));
    layout->addWidget(FComment);
    layout->addWidget(FConstant);
    layout->addWidget(FStart);
    layout->addWidget(FLastDraw);
    auto* stepRow = new QFormLayout;
    stepRow->addRow(stepLabel, FStep);
    layout->addLayout(stepRow);
    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TRegularDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The two radio buttons share a parent and exclude each other, so watching FConstant alone
    // catches every switch.
    connect(FConstant, &QRadioButton::toggled, this, [this] { UpdateStartEdit(); });
    setMinimumWidth(400);
    // Sets the edit's initial enabled state, because the connection above fires only on later
    // toggles.
    UpdateStartEdit();
    FComment->setFocus();
}

bool TRegularDialog::StartEditable() const { return FConstant->isChecked() && FSingleSelected; }

void TRegularDialog::UpdateStartEdit() { FStart->setEnabled(StartEditable()); }

void TRegularDialog::TryAccept() {
    // Works on a copy, so an input refused below leaves FResult as it was.
    TRegularDialogResult result = FResult;
    if (StartEditable()) {
        // The start is parsed only while it is editable; unparsable text keeps the dialog open
        // with the focus on the edit.
        const std::optional<TNumberSet> start = ParseStakeNumbers(FromQ(FStart->text()));
        if (!start) {
            ShowErrorBox(this, Ui("Введена некорректная комбинация!"));
            FStart->setFocus();
            return;
        }
        // Exactly NumsInDraw numbers are copied from the parsed set.
        std::copy(start->Nums, start->Nums + NumsInDraw, result.Start.Nums);
    }
    if (!CheckCommentGiven(this, FComment)) return;
    result.Comment = FromQ(FComment->text());
    // A comment already used by an existing regular record is refused, and the focus returns to
    // the comment.
    if (FExisting.HasComment(result.Comment)) {
        ShowErrorBox(this, Ui("Запись с таким комментарией уже присутствует в списке!\n"
                              "Выберите другой комментарий."));
        FComment->setFocus();
        return;
    }
    // The step is kept even when the previous-draw option is chosen.
    result.LastDraw = FLastDraw->isChecked();
    result.Step = FStep->value();
    FResult = result;
    accept();
}

}  // namespace quintela::gui
