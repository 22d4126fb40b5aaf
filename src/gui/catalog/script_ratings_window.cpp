/*
 * Shows one entry's ratings in a read-only list with a single Close button. The window owns the
 * ratings vector, which is moved in before the model is created because the model reads it by
 * reference.
 */
#include "catalog/script_ratings_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "catalog/script_catalog_model.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

TScriptRatingsWindow::TScriptRatingsWindow(QWidget* parent, std::vector<TScriptRating> ratings)
    : QDialog(parent), FRatings(std::move(ratings)) {
    setObjectName(QStringLiteral("FormScrRates"));
    setWindowTitle(Ui("Оценки пользователей"));
    auto* model = new TScriptRatingsModel(FRatings, this);
    FList = new TVirtualListView(QStringLiteral("lvRates"), model, false, this);
    // One Refresh is enough because the window's ratings never change after construction.
    model->Refresh(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(Ui("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnClose"));
    // Close takes the reject role, so it closes the window the same way Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FList, 1);
    layout->addWidget(buttons);
    resize(760, 360);
}

}  // namespace quintela::gui
