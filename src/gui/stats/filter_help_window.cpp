#include "stats/filter_help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TFormFilterHelp::TFormFilterHelp(QWidget* parent, const TMethodDescription& description) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFilterHelp"));
    setWindowTitle(Ui("Описание методики расчета"));
    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("wbHelp"));
    FBrowser->setOpenExternalLinks(true);
    if (description.PageFile)
        FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(description.PageFile->string())));
    else
        FBrowser->setPlainText(ToQ(description.Text));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBrowser, 1);
    layout->addWidget(buttons);
    resize(640, 520);
}

}  // namespace quintela::gui
