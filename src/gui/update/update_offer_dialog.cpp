/*
 * Builds the dialog that offers a found update. It holds a form with the running and the new
 * version, a read-only plain-text view of the description, and Install and Cancel buttons that
 * accept or reject the dialog. The caller reads the modal result as the user's consent.
 */
#include "update/update_offer_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TUpdateOfferDialog::TUpdateOfferDialog(QWidget* parent, const TUpdateOffer& offer) : QDialog(parent) {
    setObjectName(QStringLiteral("FormUpdateOffer"));
    setWindowTitle(Ui("Найдена новая версия программы"));
    auto* form = new QFormLayout;
    auto* running = new QLabel(ToQ(offer.RunningVersion), this);
    running->setObjectName(QStringLiteral("lblCurrentVersion"));
    auto* fresh = new QLabel(ToQ(offer.NewVersion), this);
    fresh->setObjectName(QStringLiteral("lblNewVersion"));
    form->addRow(Ui("Текущая версия программы:"), running);
    form->addRow(Ui("Новая версия программы:"), fresh);

    // The description comes from the server: shown as plain text only.
    auto* description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("memDescription"));
    description->setReadOnly(true);
    // The description's lines are joined with newlines into one text, so an empty description
    // leaves the view empty.
    QStringList lines;
    for (const std::string& line : offer.Description) lines << ToQ(line);
    description->setPlainText(lines.join(QLatin1Char('\n')));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* install = buttons->addButton(Ui("Установить"), QDialogButtonBox::AcceptRole);
    install->setObjectName(QStringLiteral("btnInstall"));
    // Install is the default button, so pressing Enter accepts the offer.
    install->setDefault(true);
    buttons->addButton(Ui("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(Ui("Описание версии:"), this));
    // Stretch factor 1 gives the description all the extra height when the dialog grows.
    layout->addWidget(description, 1);
    layout->addWidget(buttons);
    resize(480, 360);
}

}  // namespace quintela::gui
