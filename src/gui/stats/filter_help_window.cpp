#include "stats/filter_help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "stats/help_page.h"
#include "support/qt_text.h"

namespace quintela::gui {

TFormFilterHelp::TFormFilterHelp(QWidget* parent, const std::string& helpLink) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFilterHelp"));
    setWindowTitle(QStringLiteral("Описание методики расчета"));
    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("wbHelp"));
    FBrowser->setOpenExternalLinks(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBrowser, 1);
    layout->addWidget(buttons);
    resize(640, 520);
    Navigate(helpLink);
}

void TFormFilterHelp::Navigate(const std::string& helpLink) {
    const auto page = ParseHelpLink(helpLink);
    if (!page) return;  // no help file: the blank page
    if (const auto file = FindHelpPageFile(*page)) {
        FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
        return;
    }
    // The help exists but holds no readable page: say so, as a browser would.
    FBrowser->setPlainText(QStringLiteral("Страница справки не найдена:\n%1").arg(ToQ(helpLink)));
}

}  // namespace quintela::gui
