/*
 * Provides the catalog user-data dialog and a rating-comment prompt. TCatalogUserDialog edits a
 * name and a mail. EditCatalogUser loads them from the ini file, runs the dialog and writes them
 * back on OK. EnsureCatalogUserMail opens that dialog only when the stored mail is empty, then
 * reads the file again to check. AskRatingComment builds a one-field dialog on the stack.
 */
#include "catalog/catalog_user_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/page_host.h"
#include "catalog/catalog_client.h"
#include "core/errors.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TCatalogUserDialog::TCatalogUserDialog(QWidget* parent, const std::string& name, const std::string& mail)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormCatalogUser"));
    setWindowTitle(Ui("Данные пользователя"));
    FName = new QLineEdit(ToQ(name), this);
    FName->setObjectName(QStringLiteral("edUserName"));
    // The limits cap typed input at 64 characters for the name and 128 for the mail.
    FName->setMaxLength(64);
    FMail = new QLineEdit(ToQ(mail), this);
    FMail->setObjectName(QStringLiteral("edUserMail"));
    FMail->setMaxLength(128);
    auto* form = new QFormLayout;
    form->addRow(Ui("Имя:"), FName);
    form->addRow(QStringLiteral("E-mail:"), FMail);
    auto* note = new QLabel(
        Ui("Имя и e-mail передаются online-каталогам; по e-mail каталог узнаёт Ваши сценарии и системы."),
        this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    QDialogButtonBox* buttons = MakeOkCancelButtons(this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 160);
}

// Both values are trimmed, so a name of only spaces is returned empty.
std::string TCatalogUserDialog::Name() const { return FromQ(FName->text().trimmed()); }
std::string TCatalogUserDialog::Mail() const { return FromQ(FMail->text().trimmed()); }

bool EditCatalogUser(TPageHost& host) {
    const std::filesystem::path ini = host.Engine().DataFile(".ini");
    // Reading or writing the ini file can throw EQuintelaError; it is shown as an error and gives
    // false.
    try {
        const TCatalogSettings settings = ReadCatalogSettings(ini);
        TCatalogUserDialog dialog(host.Window(), settings.UserName, settings.UserMail);
        // Cancel returns false without touching the file.
        if (ExecModal(dialog) != QDialog::Accepted) return false;
        WriteCatalogUser(ini, dialog.Name(), dialog.Mail());
        return true;
    } catch (const EQuintelaError& e) {
        host.UserPort().ShowMessage(TMessageKind::Error, e.what());
        return false;
    }
}

bool EnsureCatalogUserMail(TPageHost& host) {
    const std::filesystem::path ini = host.Engine().DataFile(".ini");
    if (!ReadCatalogSettings(ini).UserMail.empty()) return true;
    // The mail is checked by reading the file again, so a dialog accepted with a blank mail
    // (trimmed to empty) still returns false.
    return EditCatalogUser(host) && !ReadCatalogSettings(ini).UserMail.empty();
}

bool AskRatingComment(QWidget* parent, std::string& comment) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FormComment"));
    dialog.setWindowTitle(Ui("Комментарий"));
    // Child widgets are parented to the stack dialog and go away with it.
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("edComment"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(Ui("Вы можете оставить свой комментарий:"), &dialog));
    layout->addWidget(edit);
    QDialogButtonBox* buttons = MakeOkCancelButtons(&dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(400, 110);
    if (ExecModal(dialog) != QDialog::Accepted) return false;
    // Unlike the name and mail, the comment is not trimmed and may be empty on OK.
    comment = FromQ(edit->text());
    return true;
}

}  // namespace quintela::gui
