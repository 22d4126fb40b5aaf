#include "systems/covering_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <chrono>

#include "support/dialogs.h"
#include "support/ui_text.h"
#include "systems/system_data.h"

namespace quintela::gui {

namespace {

constexpr int DefaultNumbers = 10;
constexpr int MinGuarantee = 2;
constexpr int DefaultGuarantee = 3;
constexpr int MaxSeconds = 600;
constexpr int DefaultSeconds = 10;

QSpinBox* AddSpin(QFormLayout& form, QWidget* parent, const char* name, const QString& caption,
                  const QString& hint, int min, int max, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(min, max);
    spin->setValue(value);
    spin->setToolTip(hint);
    auto* label = new QLabel(caption, parent);
    label->setToolTip(hint);
    form.addRow(label, spin);
    return spin;
}

}  // namespace

TCoveringDialog::TCoveringDialog(QWidget* parent, int numbers) : QDialog(parent) {
    setObjectName(QStringLiteral("FormCovering"));
    setWindowTitle(Ui("Создание системы"));
    const bool given = numbers >= MinDialogSystemNumbers && numbers <= MaxSystemNumbers;
    auto* form = new QFormLayout;
    FNumbers =
        AddSpin(*form, this, "edNumbers", Ui("Количество чисел:"), Ui("Сколько чисел охватывает система"),
                MinDialogSystemNumbers, MaxSystemNumbers, given ? numbers : DefaultNumbers);
    FGuarantee = AddSpin(*form, this, "edGuarantee", Ui("Гарантия:"),
                         Ui("Сколько чисел гарантированно угадает одна из комбинаций"), MinGuarantee,
                         NumsInDraw, DefaultGuarantee);
    FDrawn = AddSpin(*form, this, "edDrawn", Ui("Если угадано:"),
                     Ui("При скольких выпавших числах из выбранных действует гарантия"), DefaultGuarantee,
                     FNumbers->value(), DefaultGuarantee);
    FSeconds = AddSpin(*form, this, "edSeconds", Ui("Время поиска, с:"),
                       Ui("Сколько секунд искать систему с меньшим числом комбинаций"), 1, MaxSeconds,
                       DefaultSeconds);
    connect(FNumbers, &QSpinBox::valueChanged, this, [this] { UpdateDrawnRange(); });
    connect(FGuarantee, &QSpinBox::valueChanged, this, [this] { UpdateDrawnRange(); });

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

// m runs from t to n; a value outside moves to the nearest end.
void TCoveringDialog::UpdateDrawnRange() { FDrawn->setRange(FGuarantee->value(), FNumbers->value()); }

TCoveringSearchOptions TCoveringDialog::Options() const {
    TCoveringSearchOptions options;
    options.Numbers = FNumbers->value();
    options.Guarantee = FGuarantee->value();
    options.Drawn = FDrawn->value();
    options.Seconds = FSeconds->value();
    options.Seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return options;
}

}  // namespace quintela::gui
