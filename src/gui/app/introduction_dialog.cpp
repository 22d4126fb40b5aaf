#include "app/introduction_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TIntroductionDialog::TIntroductionDialog(QWidget* parent, bool helpExists, const TIntroductionLinks& links,
                                         std::function<void()> openHelp, std::function<void(const QString&)> openPage)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TFormIntro"));
    setWindowTitle(Ui("Справочная информация"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        Ui("Программа хранит архив тиражей, считает по нему статистики, отбирает комбинации фильтрами, "
           "выполняет сценарии фильтров как прогноз или как тест на прошлых тиражах, ведёт ваши ставки и "
           "оценивает методы, по которым они сделаны.\n\n"
           "Начните со вкладки «Тиражи»: загрузите новые тиражи (F3), затем выберите метод статистики и "
           "отфильтруйте комбинации. Описание окон и всех методов есть в справке (F1)."),
        this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    text->setMinimumWidth(460);
    layout->addWidget(text);

    auto* buttons = new QHBoxLayout;
    FHelp = new QPushButton(Ui("Справка"), this);
    FHelp->setEnabled(helpExists);
    connect(FHelp, &QPushButton::clicked, this, [openHelp] { openHelp(); });
    buttons->addWidget(FHelp);
    const std::pair<const std::string*, QString> pages[] = {{&links.SiteUrl, Ui("Сайт программы")},
                                                            {&links.ForumUrl, Ui("Форум пользователей")}};
    for (const auto& [url, caption] : pages) {
        if (url->empty()) continue;
        auto* button = new QPushButton(caption, this);
        button->setToolTip(ToQ(*url));
        connect(button, &QPushButton::clicked, this, [openPage, address = ToQ(*url)] { openPage(address); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    FDoNotShow = new QCheckBox(Ui("Больше не показывать данный диалог"), this);
    layout->addWidget(FDoNotShow);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
}

bool TIntroductionDialog::DoNotShowAgain() const { return FDoNotShow->isChecked(); }

}  // namespace quintela::gui
