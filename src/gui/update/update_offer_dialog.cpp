#include "update/update_offer_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/qt_text.h"

namespace quintela::gui {

TUpdateOfferDialog::TUpdateOfferDialog(QWidget* parent, const TUpdateOffer& offer) : QDialog(parent) {
    setObjectName(QStringLiteral("FormUpdateOffer"));
    setWindowTitle(QStringLiteral("Найдена новая версия программы"));
    auto* form = new QFormLayout;
    auto* running = new QLabel(ToQ(offer.RunningVersion), this);
    running->setObjectName(QStringLiteral("lblCurrentVersion"));
    auto* fresh = new QLabel(ToQ(offer.NewVersion), this);
    fresh->setObjectName(QStringLiteral("lblNewVersion"));
    form->addRow(QStringLiteral("Текущая версия программы:"), running);
    form->addRow(QStringLiteral("Новая версия программы:"), fresh);

    // The description comes from the server: shown as plain text only.
    auto* description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("memDescription"));
    description->setReadOnly(true);
    QStringList lines;
    for (const std::string& line : offer.Description) lines << ToQ(line);
    description->setPlainText(lines.join(QLatin1Char('\n')));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* install = buttons->addButton(QStringLiteral("Установить"), QDialogButtonBox::AcceptRole);
    install->setObjectName(QStringLiteral("btnInstall"));
    install->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Описание версии:"), this));
    layout->addWidget(description, 1);
    layout->addWidget(buttons);
    resize(480, 360);
}

}  // namespace quintela::gui
