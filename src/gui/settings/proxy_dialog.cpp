/*
 * Builds the proxy dialog with three radio choices and the manual server fields, and turns the
 * dialog's state back into proxy keys. The buttons are indexed like TProxyChoice: the constructor
 * checks FChoices[ProxyChoiceOf(keys)], and Result casts the checked index back. The caption and
 * name arrays therefore have to keep that order. UpdateFields enables the four fields only for the
 * manual choice and runs on every toggle, and Result hands the typed values and the choice to
 * ProxyKeysFromDialog.
 */
#include "settings/proxy_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "support/ui_text.h"

namespace quintela::gui {

TProxyDialog::TProxyDialog(QWidget* parent, const TProxyKeys& keys, bool passwordKept) : QDialog(parent) {
    setObjectName(QStringLiteral("ProxyDialog"));
    setWindowTitle(Ui("Параметры proxy-сервера"));
    auto* layout = new QVBoxLayout(this);
    // The captions are only marked for the translation tools here; each one goes through Ui when
    // its button is built.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Quintela", "Не использовать proxy-сервер"),
        QT_TRANSLATE_NOOP("Quintela", "Автоматический поиск сервера (возможны задержки)"),
        QT_TRANSLATE_NOOP("Quintela", "Ручной выбор proxy-сервера:")};
    // The object names follow the same order as the captions and as TProxyChoice.
    static const char* const names[] = {"rbNoProxy", "rbAutoProxy", "rbManualProxy"};
    for (int i = 0; i < 3; ++i) {
        FChoices[i] = new QRadioButton(Ui(captions[i]), this);
        FChoices[i]->setObjectName(QString::fromLatin1(names[i]));
        layout->addWidget(FChoices[i]);
        // A switch emits toggled on both the button being cleared and the one being checked, so
        // the fields are re-evaluated twice; the result is the same each time.
        connect(FChoices[i], &QRadioButton::toggled, this, [this] { UpdateFields(); });
    }
    auto* fields = new QFormLayout;
    fields->setContentsMargins(24, 0, 0, 0);
    FServer = new QLineEdit(QString::fromStdString(keys.Server), this);
    FServer->setObjectName(QStringLiteral("edServer"));
    FPort = new QSpinBox(this);
    FPort->setObjectName(QStringLiteral("edPort"));
    // The full TCP port range; a stored port outside it is clamped by the spin box.
    FPort->setRange(1, 65535);
    FPort->setValue(keys.Port);
    FUser = new QLineEdit(QString::fromStdString(keys.Username), this);
    FUser->setObjectName(QStringLiteral("edUser"));
    FPassword = new QLineEdit(QString::fromStdString(keys.Password), this);
    FPassword->setObjectName(QStringLiteral("edPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    fields->addRow(Ui("Имя или адрес сервера:"), FServer);
    fields->addRow(Ui("Порт:"), FPort);
    fields->addRow(Ui("Имя пользователя:"), FUser);
    fields->addRow(Ui("Пароль:"), FPassword);
    layout->addLayout(fields);
    FSessionNote = new QLabel(Ui("Хранилище паролей недоступно: пароль будет храниться только до "
                                 "завершения программы."),
                              this);
    FSessionNote->setObjectName(QStringLiteral("lbPasswordSession"));
    FSessionNote->setWordWrap(true);
    // The note appears only when passwordKept is false.
    FSessionNote->setVisible(!passwordKept);
    layout->addWidget(FSessionNote);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Ui("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This comes after all the fields exist, because the toggled slot reads them; the explicit
    // UpdateFields then sets the initial enable state.
    FChoices[static_cast<int>(ProxyChoiceOf(keys))]->setChecked(true);
    UpdateFields();
}

void TProxyDialog::UpdateFields() {
    const bool manual = FChoices[static_cast<int>(TProxyChoice::Manual)]->isChecked();
    for (QWidget* field : {static_cast<QWidget*>(FServer), static_cast<QWidget*>(FPort),
                           static_cast<QWidget*>(FUser), static_cast<QWidget*>(FPassword)})
        field->setEnabled(manual);
}

TProxyKeys TProxyDialog::Result() const {
    TProxyKeys typed;
    // Only the server name is trimmed; the user name and password are kept exactly as typed.
    typed.Server = FServer->text().trimmed().toStdString();
    typed.Port = FPort->value();
    typed.Username = FUser->text().toStdString();
    typed.Password = FPassword->text().toStdString();
    // Falls back to None when no button is checked.
    TProxyChoice choice = TProxyChoice::None;
    for (int i = 0; i < 3; ++i)
        if (FChoices[i]->isChecked()) choice = static_cast<TProxyChoice>(i);
    return ProxyKeysFromDialog(choice, typed);
}

}  // namespace quintela::gui
