/*
 * Builds the dialog for entering or editing one draw record and checks the entry on OK. The fields
 * start from the given record: its number, the text form of its drawn numbers, and its date, or
 * the current date and time when the record has no usable date. OK is routed to TryAccept, which
 * parses the number, text and date into FResult. On a parse error it shows a box and keeps the
 * dialog open, so Result returns the given record until a successful parse replaces it.
 */
#include "archive/draw_dialog.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <limits>

#include "archive/draws_archive.h"
#include "core/errors.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// The pickers open on the record's date; a record without one (or with a date text that is
// not a real day) opens on today and now.
QDateTime InitialDateTime(const TDrawRec& draw) {
    // An EQuintelaError from reading the record's date is swallowed, and the picker falls back to
    // now.
    try {
        if (const auto date = DrawDialogDate(draw)) {
            const QDate d(date->Year, date->Month, date->Day);
            // QDate rejects impossible days such as day 31 of a 30-day month, which then also fall
            // back to now; a valid date opens at 00:00.
            if (d.isValid()) return QDateTime(d, QTime(0, 0));
        }
    } catch (const EQuintelaError&) {
    }
    return QDateTime::currentDateTime();
}

}  // namespace

TDrawDialog::TDrawDialog(QWidget* parent, const TDrawRec& draw) : QDialog(parent), FResult(draw) {
    setObjectName(QStringLiteral("FormDraw"));
    setWindowTitle(Ui("Введите данные следующего тиража"));

    auto* group = new QGroupBox(Ui("Данные тиража"), this);
    auto* form = new QVBoxLayout(group);

    FNumber = new QSpinBox(group);
    FNumber->setObjectName(QStringLiteral("edNumber"));
    // With a minimum of 1, a record whose number is 0 opens showing 1.
    FNumber->setRange(1, std::numeric_limits<int>::max());
    FNumber->setValue(draw.Number);
    form->addWidget(new QLabel(Ui("Номер тиража:"), group));
    form->addWidget(FNumber);

    FNumbers = new QLineEdit(ToQ(DrawDialogText(draw)), group);
    FNumbers->setObjectName(QStringLiteral("edNumbers"));
    form->addWidget(new QLabel(Ui("Выпавшие числа, разделенные точкой с запятой или запятой:"), group));
    form->addWidget(FNumbers);

    const QDateTime when = InitialDateTime(draw);
    FDate = new QDateEdit(when.date(), group);
    FDate->setObjectName(QStringLiteral("edDate"));
    FDate->setCalendarPopup(true);
    FDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    FTime = new QTimeEdit(when.time(), group);
    FTime->setObjectName(QStringLiteral("edTime"));
    FTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    form->addWidget(new QLabel(Ui("Дата и время тиража:"), group));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(FDate, 1);
    dateRow->addWidget(FTime, 1);
    form->addLayout(dateRow);

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    // OK goes through TryAccept rather than straight to accept, so text that does not parse never
    // closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &TDrawDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    // The drawn-numbers field gets the first focus.
    FNumbers->setFocus();
}

void TDrawDialog::TryAccept() {
    const QDate d = FDate->date();
    try {
        // FResult is assigned only when parsing succeeds; after an error it keeps its previous
        // value.
        FResult = ParseDrawDialogText(FNumber->value(), FromQ(FNumbers->text()),
                                      TDate{d.year(), d.month(), d.day()});
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
        // Focus returns to the numbers field so the text can be corrected at once.
        FNumbers->setFocus();
        return;
    }
    accept();
}

}  // namespace quintela::gui
