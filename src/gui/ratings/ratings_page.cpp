/*
 * Builds the rating page: a virtual list over the engine's rating, a refresh button and a wrapped
 * summary label. The rating's change callback and the startup load and clear hooks all run
 * RatingsChanged. That method resizes and repaints the list, moves the sort mark, and updates the
 * summary and the status panel. Header clicks sort the rating itself through the engine.
 */
#include "ratings/ratings_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/engine.h"
#include "core/ui_texts.h"
#include "ratings/ratings_list_model.h"
#include "stakes/ratings.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

// The rating cells take one byte as decimal separator; a system whose separator is not a
// plain character keeps the point.
char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // Only a single ASCII character is used. A locale with ',' gives ',', while a longer or
    // non-ASCII separator falls back to '.'.
    if (point.size() == 1 && point.front().unicode() < 0x80)
        return static_cast<char>(point.front().unicode());
    return '.';
}

}  // namespace

TRatingsPage::TRatingsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsRatings"), Ui("Рейтинг")) {
    QWidget* page = Widget();
    // Set before the model is made, so even the first cell texts use the system separator.
    Ratings().SetDecimalSeparator(SystemDecimalSeparator());
    FModel = new TRatingsListModel(Ratings(), page);
    FList = new TVirtualListView(QStringLiteral("lvRatings"), FModel, true, page);
    FRefresh = new QPushButton(Ui("Пересчитать рейтинг по текущим данным"), page);
    FRefresh->setObjectName(QStringLiteral("btnRatingsRefresh"));
    FChance = new QLabel(page);
    FChance->setObjectName(QStringLiteral("lblRatingsChance"));
    // Wrapped, so a long summary never widens the window.
    FChance->setWordWrap(true);
    FChance->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FMenu = new QMenu(FList);
    FMenu->setObjectName(QStringLiteral("pmRatings"));
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in viewport coordinates, so it is mapped from the viewport to the
    // screen.
    QObject::connect(FList, &QWidget::customContextMenuRequested, FList,
                     [this](const QPoint& at) { FMenu->popup(FList->viewport()->mapToGlobal(at)); });
    // The array itself is sorted (the rating file keeps the list's order), so the header click
    // goes to the engine instead of the model.
    QObject::connect(FList->horizontalHeader(), &QHeaderView::sectionClicked, FList,
                     [this](int column) { SortByHeader(column); });
    // The button triggers the registered command, so it gets the same confirmation as the menu and
    // F5.
    QObject::connect(FRefresh, &QPushButton::clicked, FRefresh,
                     [this] { Host().Actions().Trigger(QStringLiteral("RatingsRefresh")); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FRefresh);
    buttons->addWidget(FChance, 1);
    layout->addLayout(buttons);

    // The destructor clears this callback, so the rating never calls into a destroyed page.
    Ratings().SetOnChanged([this] { RatingsChanged(); });
    // Without a rating file the load saves nothing, so the panel is set here once.
    Host().StartupHooks().LoadRatings = [this] { RatingsChanged(); };
    Host().StartupHooks().ClearRatings = [this] { RatingsChanged(); };
    ShowSortIndicator();
}

TRatingsPage::~TRatingsPage() { Ratings().SetOnChanged(nullptr); }

TRatings& TRatingsPage::Ratings() const { return Host().Engine().Ratings(); }

void TRatingsPage::RestoreLayout() { Host().RestoreListLayout(*FList); }

void TRatingsPage::SaveLayout() { Host().SaveListLayout(*FList); }

void TRatingsPage::Repaint() { FModel->Repaint(); }

void TRatingsPage::RatingsChanged() {
    // The row count is followed before the repaint, so a grown or shrunk rating shows no stale or
    // missing rows.
    FModel->FollowRowCount();
    FModel->Repaint();
    ShowSortIndicator();
    FChance->setText(ToQ(Ratings().TotalSummaryText()));
    Host().SetStatusPanel(TStatusPanel::Ratings, ToQ(Ratings().PanelText()));
}

void TRatingsPage::ShowSortIndicator() {
    QHeaderView* header = FList->horizontalHeader();
    const int column = Ratings().SortColumn();
    // A negative sort column means the rating is unsorted, and the header then shows no mark.
    header->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        header->setSortIndicator(column,
                                 Ratings().SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TRatingsPage::SortByHeader(int column) {
    // A header click while the engine is busy is ignored.
    if (Host().Engine().Busy().IsBusy()) return;
    Ratings().SortByHeader(column);
    ShowSortIndicator();
}

void TRatingsPage::RunRefreshCommand() {
    TRatings& ratings = Ratings();
    // An empty rating is recomputed without asking.
    if (!ratings.Empty() && !AskConfirmation(Host().Window(), MessageText(Tx(RatingsRefreshQuestion))))
        return;
    ratings.Refresh(Host().Engine().Stakes());
}

std::vector<int> TRatingsPage::SelectedLines() const {
    std::vector<int> lines;
    // View rows are mapped to source rows through the model before being returned.
    for (int row : FList->SelectedRows()) lines.push_back(FModel->SourceRow(row));
    return lines;
}

}  // namespace quintela::gui
