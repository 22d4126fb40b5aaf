#include "systems/system_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "scenario/key_char_filter.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "systems/covering_dialog.h"
#include "systems/covering_run.h"
#include "systems/system_block.h"
#include "systems/system_link.h"
#include "systems/system_list_edit.h"
#include "systems/system_list_normaliser.h"
#include "systems/system_text.h"

namespace quintela::gui {

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A field that takes digits only; other typed keys beep and are dropped.
QLineEdit* NewDigitsEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->installEventFilter(new TKeyCharFilter(IsDigit, edit, [] { QApplication::beep(); }));
    return edit;
}

QLineEdit* NewLineEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Read-only in the window's background colour, as a shown value rather than an input.
void ShowAsValue(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setReadOnly(true);
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) text->setReadOnly(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
}

QString NumberText(int value) { return QString::number(value); }

void AddCell(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field,
             const QString& hint, int columnSpan = 1) {
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    label->setToolTip(hint);
    field->setToolTip(hint);
    grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, column + 1, 1, columnSpan);
}

}  // namespace

QString SystemTimeText(int64_t seconds) {
    if (seconds == 0) return {};
    return QDateTime::fromSecsSinceEpoch(seconds).toString(TimeFormat);
}

TSystemDialog::TSystemDialog(QWidget* parent, const TSystemData& data, bool editable)
    : QDialog(parent), FEditable(editable), FResult(data), FOpenUrl(&QDesktopServices::openUrl) {
    setObjectName(QStringLiteral("FormSystem"));
    setWindowTitle(Ui("Система"));
    BuildFields(data);
    LayOut();
    if (!FEditable) MakeReadOnly();

    connect(FLink, &QLineEdit::textChanged, this,
            [this](const QString& text) { FLinkButton->setEnabled(!text.trimmed().isEmpty()); });
    FLinkButton->setEnabled(!FLink->text().trimmed().isEmpty());
    connect(FLinkButton, &QPushButton::clicked, this, [this] { OpenLink(); });
    connect(FList, &TSystemListEdit::FocusLeft, this, [this] {
        if (FEditable) NormaliseList();
    });
    connect(FCreate, &QPushButton::clicked, this, [this] { CreateSystem(); });
    connect(FOk, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 600);
    if (FEditable)
        FTitle->setFocus();
    else
        FClose->setFocus();
}

void TSystemDialog::BuildFields(const TSystemData& data) {
    FTitle = NewLineEdit(this, "edTitle", ToQ(data.Title));
    FNumbers = NewDigitsEdit(this, "edNumbers", NumberText(data.Numbers));
    FLength = NewDigitsEdit(this, "edLength", NumberText(NumsInDraw));
    FBlock = NewDigitsEdit(this, "edBlock", NumberText(data.Block));
    FCombinations = NewLineEdit(this, "edCombinations", NumberText(data.Combinations));
    FDescription = new QPlainTextEdit(ToQ(data.Description), this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setTabChangesFocus(true);
    FAuthor = NewLineEdit(this, "edAuthor", ToQ(data.Author));
    FLink = NewLineEdit(this, "edLink", ToQ(data.Link));
    FLinkButton = new QPushButton(Ui("Открыть"), this);
    FLinkButton->setObjectName(QStringLiteral("btnLink"));
    FLinkButton->setToolTip(Ui("Открыть ссылку в браузере"));
    FLinkButton->setAutoDefault(false);
    FCreated = NewLineEdit(this, "edCreated", SystemTimeText(data.Created));
    FDownloads = NewLineEdit(this, "edDownloads", NumberText(data.Downloads));
    FLastDownload = NewLineEdit(this, "edLastDownload", SystemTimeText(data.LastDownload));
    FList = new TSystemListEdit(this);
    FList->setPlainText(ToQ(data.ListText));
    FList->setToolTip(Ui("Список комбинаций системы"));
    FCreate = new QPushButton(Ui("Создать систему..."), this);
    FCreate->setObjectName(QStringLiteral("btnCreate"));
    FCreate->setToolTip(Ui("Построить список комбинаций поиском покрытия"));
    FCreate->setAutoDefault(false);
    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("btnOk"));
    FOk->setDefault(true);
    FClose = new QPushButton(Ui("Закрыть"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setToolTip(Ui("Закрыть окно"));
    FClose->setAutoDefault(false);
    // The length is always five; the counts and times are shown, not typed.
    for (QWidget* shown : {static_cast<QWidget*>(FLength), static_cast<QWidget*>(FCombinations),
                           static_cast<QWidget*>(FCreated), static_cast<QWidget*>(FDownloads),
                           static_cast<QWidget*>(FLastDownload)})
        ShowAsValue(shown);
}

void TSystemDialog::LayOut() {
    auto* grid = new QGridLayout;
    AddCell(grid, 0, 0, Ui("Наименование:"), FTitle, Ui("Название системы"), 7);
    AddCell(grid, 1, 0, Ui("Числа:"), FNumbers, Ui("Количество используемых чисел"));
    AddCell(grid, 1, 2, Ui("Длина:"), FLength, Ui("Длина одной комбинации"));
    AddCell(grid, 1, 4, Ui("Блок:"), FBlock, Ui("Длина блока"));
    AddCell(grid, 1, 6, Ui("Комбинаций:"), FCombinations, Ui("Количество комбинаций в списке"));
    AddCell(grid, 2, 0, Ui("Описание:"), FDescription, Ui("Описание системы"), 7);
    AddCell(grid, 3, 0, Ui("Автор:"), FAuthor, Ui("Автор системы"), 7);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(FLink, 1);
    linkRow->addWidget(FLinkButton);
    auto* linkLabel = new QLabel(Ui("Ссылка:"), this);
    linkLabel->setBuddy(FLink);
    const QString linkHint = Ui("Ссылка на интернет-ресурс");
    linkLabel->setToolTip(linkHint);
    FLink->setToolTip(linkHint);
    grid->addWidget(linkLabel, 4, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(linkRow, 4, 1, 1, 7);
    AddCell(grid, 5, 0, Ui("Создана:"), FCreated, Ui("Время создания системы"), 3);
    AddCell(grid, 5, 4, Ui("Загрузок:"), FDownloads, Ui("Количество загрузок пользователями"));
    AddCell(grid, 6, 0, Ui("Последняя:"), FLastDownload, Ui("Время последней загрузки"), 3);
    FDescription->setFixedHeight(FDescription->fontMetrics().lineSpacing() * 4 + 10);
    for (int column : {1, 3, 5, 7}) grid->setColumnStretch(column, 1);

    auto* listLabel = new QLabel(Ui("Список комбинаций:"), this);
    listLabel->setBuddy(FList);
    listLabel->setToolTip(FList->toolTip());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FCreate);
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(listLabel);
    layout->addWidget(FList, 1);
    layout->addLayout(buttons);
}

void TSystemDialog::MakeReadOnly() {
    for (QWidget* field :
         {static_cast<QWidget*>(FTitle), static_cast<QWidget*>(FNumbers), static_cast<QWidget*>(FBlock),
          static_cast<QWidget*>(FDescription), static_cast<QWidget*>(FAuthor), static_cast<QWidget*>(FLink),
          static_cast<QWidget*>(FList)})
        ShowAsValue(field);
    FOk->hide();
    FCreate->hide();
    FClose->setDefault(true);
}

void TSystemDialog::NormaliseList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const TNormalisedSystemList list = NormaliseSystemList(SplitLines(FromQ(FList->toPlainText())));
        QStringList lines;
        for (const std::string& line : list.Lines) lines << ToQ(line);
        const QString text = lines.join(QChar('\n'));
        if (text != FList->toPlainText()) FList->setPlainText(text);
        FNumbers->setText(NumberText(list.Numbers));
        FCombinations->setText(NumberText(list.Combinations));
        QApplication::restoreOverrideCursor();
    } catch (const EQuintelaError& e) {
        QApplication::restoreOverrideCursor();
        ShowErrorBox(this, MessageText(e.what()));
    }
}

void TSystemDialog::TakeCovering(const TSystemBlocks& blocks, int numbers, int guarantee, int drawn) {
    QStringList lines;
    for (const TSystemBlock& block : blocks) lines << ToQ(SystemBlockText(block));
    FList->setPlainText(lines.join(QChar('\n')));
    FNumbers->setText(NumberText(numbers));
    FBlock->setText(NumberText(guarantee));
    FCombinations->setText(NumberText(static_cast<int>(blocks.size())));
    if (FTitle->text().trimmed().isEmpty()) {
        const QString design = drawn == guarantee
                                   ? QStringLiteral("C(%1,5,%2)").arg(numbers).arg(guarantee)
                                   : QStringLiteral("C(%1,5,%2,%3)").arg(numbers).arg(guarantee).arg(drawn);
        FTitle->setText(QStringLiteral("Покрытие ") + design);
    }
}

TSystemData TSystemDialog::Collected() const {
    TSystemData data = FResult;  // id, author mail, downloads and times as given
    data.Title = FromQ(FTitle->text());
    data.Numbers = FNumbers->text().toInt();
    data.Block = FBlock->text().toInt();
    data.Combinations = FCombinations->text().toInt();
    data.Description = FromQ(FDescription->toPlainText());
    data.Author = FromQ(FAuthor->text());
    data.Link = FromQ(FLink->text());
    data.ListText = FromQ(FList->toPlainText());
    return data;
}

QWidget* TSystemDialog::FieldOf(TSystemDataField field) const {
    switch (field) {
        case TSystemDataField::Title:
            return FTitle;
        case TSystemDataField::Numbers:
            return FNumbers;
        case TSystemDataField::Block:
            return FBlock;
        case TSystemDataField::Author:
            return FAuthor;
        case TSystemDataField::Description:
            return FDescription;
        case TSystemDataField::List:
            return FList;
    }
    return FTitle;
}

void TSystemDialog::TryAccept() {
    if (!FEditable) return;
    TSystemData data = Collected();
    if (const auto failure = CheckSystemData(data)) {
        ShowErrorBox(this, ToQ(failure->Message));
        FieldOf(failure->Field)->setFocus();
        return;
    }
    if (data.Created == 0) data.Created = QDateTime::currentSecsSinceEpoch();
    FResult = data;
    accept();
}

void TSystemDialog::OpenLink() {
    const std::optional<QUrl> url = WebLink(FLink->text());
    if (!url) {
        ShowErrorBox(this, Ui(LinkRefusedText));
        return;
    }
    FOpenUrl(*url);
}

void TSystemDialog::CreateSystem() {
    TCoveringDialog parameters(this, FNumbers->text().toInt());
    if (ExecModal(parameters) != QDialog::Accepted) return;
    const TCoveringSearchOptions options = parameters.Options();
    try {
        const TCoveringSearchResult covering = RunCoveringSearch(this, options);
        TakeCovering(covering.Blocks, options.Numbers, options.Guarantee, options.Drawn);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, Ui("Ошибка построения системы!\n\n%1").arg(MessageText(e.what())));
    }
}

}  // namespace quintela::gui
