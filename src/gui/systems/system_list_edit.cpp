#include "systems/system_list_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/text_file.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

QString TextFilesFilter() { return Ui("Текстовые файлы (*.txt);;Все файлы (*)"); }

QAction* AddMenuAction(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

TSystemListEdit::TSystemListEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("edCombinations"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::CustomContextMenu);
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("pmCombinations"));
    FCopy = AddMenuAction(FMenu, Ui("Копировать в буфер обмена"), "actCopy");
    FPaste = AddMenuAction(FMenu, Ui("Вставить из буфера обмена"), "actPaste");
    FSelectAll = AddMenuAction(FMenu, Ui("Выделить все"), "actSelectAll");
    FMenu->addSeparator();
    FLoad = AddMenuAction(FMenu, Ui("Загрузить из файла"), "actLoad");
    FSave = AddMenuAction(FMenu, Ui("Сохранить в файле"), "actSave");
    connect(FCopy, &QAction::triggered, this, [this] { CopyAll(); });
    connect(FPaste, &QAction::triggered, this, [this] { PasteAll(); });
    connect(FSelectAll, &QAction::triggered, this, [this] { selectAll(); });
    connect(FLoad, &QAction::triggered, this, [this] { LoadFromFile(); });
    connect(FSave, &QAction::triggered, this, [this] { SaveToFile(); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        UpdateMenu();
        FMenu->popup(viewport()->mapToGlobal(pos));
    });
}

void TSystemListEdit::UpdateMenu() {
    const bool empty = document()->isEmpty();
    const bool editable = !isReadOnly();
    FCopy->setEnabled(textCursor().hasSelection());
    FPaste->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
    FSelectAll->setEnabled(!empty);
    FLoad->setEnabled(editable);
    FSave->setEnabled(!empty);
}

void TSystemListEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // The context menu takes the focus for a moment; the list is tidied only when left.
    if (event->reason() != Qt::PopupFocusReason) emit FocusLeft();
}

// The whole list, whatever part of it is selected.
void TSystemListEdit::CopyAll() { QApplication::clipboard()->setText(toPlainText()); }

void TSystemListEdit::PasteAll() {
    if (isReadOnly()) return;
    setPlainText(QApplication::clipboard()->text());
}

void TSystemListEdit::LoadFromFile() {
    if (isReadOnly()) return;
    const QString path = AskOpenFileName(this, Ui("Загрузить из файла"), TextFilesFilter());
    if (path.isEmpty()) return;
    try {
        QStringList lines;
        for (const std::string& line : ReadTextFileLines(FromQ(path))) lines << ToQ(line);
        setPlainText(lines.join(QChar('\n')));
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
    }
}

void TSystemListEdit::SaveToFile() {
    const QString path =
        AskSaveFileName(this, Ui("Сохранить в файле"), TextFilesFilter(), QStringLiteral("txt"));
    if (path.isEmpty()) return;
    try {
        WriteTextFileLines(FromQ(path), SplitLines(FromQ(toPlainText())));
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
    }
}

}  // namespace quintela::gui
