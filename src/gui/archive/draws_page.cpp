/*
 * Builds the draws-archive page: a virtual list over the archive, a back-offset spin box, a
 * context menu, and the add, edit, delete, info, sort, import and export commands. The archive
 * drives the view through its OnListRefreshed callback, which refreshes the model, the three
 * status panels and the offset range. List rows are back indices, newest first, so commands either
 * convert a row with BackToArchiveIndex or pass rows to the archive's row-based methods.
 * CreateActions fills FContextMenu and uses FList, so it needs the constructor to have run first.
 */
#include "archive/draws_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/draw_info.h"
#include "app/engine.h"
#include "app/main_menus.h"
#include "archive/draw_dialog.h"
#include "archive/draw_info_window.h"
#include "archive/draws_archive.h"
#include "archive/draws_csv.h"
#include "archive/draws_list_model.h"
#include "core/errors.h"
#include "export/spreadsheet_export.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

QString CsvFilter() { return Ui("Файлы тиражей (*.csv)"); }

}  // namespace

TDrawsPage::TDrawsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Left, QStringLiteral("tsDraws"), Ui("Архив тиражей")) {
    QWidget* page = Widget();
    // The channel size is read through a lambda at paint time, so a settings change needs only a
    // repaint, not a new model.
    FModel = NewDrawsListModel(
        Archive(), [this] { return ChannelSize(); }, page);
    FList = new TVirtualListView(QStringLiteral("lvDraws"), FModel, true, page);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmDraws"));

    FOffset = new QSpinBox(page);
    FOffset->setObjectName(QStringLiteral("edDrawsOffset"));
    // The range stays 0..0 until the first ListRefreshed sets the maximum from the archive count.
    FOffset->setRange(0, 0);
    auto* offsetRow = new QHBoxLayout;
    auto* offsetLabel = new QLabel(Ui("Смещение назад:"), page);
    offsetLabel->setBuddy(FOffset);
    offsetRow->addWidget(offsetLabel);
    offsetRow->addWidget(FOffset);
    offsetRow->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(offsetRow);
    layout->addWidget(FList, 1);

    QObject::connect(FOffset, &QSpinBox::valueChanged, page,
                     [this](int value) { Archive().SetDrawsOffset(value); });
    QObject::connect(FList, &TVirtualListView::RowActivated, page,
                     [this](int) { Host().Actions().Trigger("DrawsInfo"); });
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        // Rules are re-evaluated before the popup so that enabled and checked states match the
        // current selection.
        Host().Actions().UpdateAll();
        FContextMenu->popup(FList->viewport()->mapToGlobal(pos));
    });
    // The callback is installed before the refresh below, so the first refresh already reaches
    // ListRefreshed.
    Archive().OnListRefreshed = [this](bool force) { ListRefreshed(force); };
    // The panels show the empty archive until the draws file is loaded (a missing file
    // loads nothing and refreshes nothing).
    Archive().RefreshDrawsList(true);
}

TDrawsArchive& TDrawsPage::Archive() const { return Host().Engine().Archive(); }

int TDrawsPage::ChannelSize() const { return Host().Engine().Settings().Config().ChannelSize; }

void TDrawsPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    // These predicates are evaluated whenever the registry updates the actions, not once here.
    const auto hasRow = [this] { return FList->SelectedRow() >= 0; };
    const auto notEmpty = [this] { return !Archive().Empty(); };

    QAction* add = actions.Add(TActionSpec("DrawsAdd", Ui("Добавить"), [this] { AddDraw(); }));
    QAction* edit =
        actions.Add(TActionSpec("DrawsEdit", Ui("Изменить"), [this] { EditDraw(); }).EnabledWhen(hasRow));
    QAction* del =
        actions.Add(TActionSpec("DrawsDel", Ui("Удалить"), [this] { DeleteDraws(); }).EnabledWhen(hasRow));
    QAction* info = actions.Add(
        TActionSpec("DrawsInfo", Ui("Сведения о тираже"), [this] { ShowDrawInfo(); }).EnabledWhen(hasRow));
    QAction* sorted = actions.Add(TActionSpec("DrawsSorted", Ui("Упорядочить MIN->MAX"), [this] {
                                      ToggleSorted();
                                  }).CheckedWhen([this] { return Archive().SortedDraws(); }));
    QAction* import =
        actions.Add(TActionSpec("DrawsImport", Ui("Импорт из CSV-файла"), [this] { ImportCsv(); }));
    QAction* exportCsv = actions.Add(
        TActionSpec("DrawsExport", Ui("Экспорт в CSV-файл"), [this] { ExportCsv(); }).EnabledWhen(notEmpty));
    QAction* exportXls = AddSpreadsheetExportAction(Host(), "DrawsXlsExport", Ui("Экспорт в Microsoft Excel"),
                                                    *FList, Ui("Архив тиражей"), notEmpty);

    for (const QString& menu : {menus::Draws}) {
        for (QAction* a : {add, edit, del}) menus.Add(menu, a);
        menus.AddSeparator(menu);
        for (QAction* a : {info, sorted}) menus.Add(menu, a);
        menus.AddSeparator(menu);
        for (QAction* a : {import, exportCsv, exportXls}) menus.Add(menu, a);
    }
    FContextMenu->addActions({add, edit, del});
    FContextMenu->addSeparator();
    FContextMenu->addActions({info, sorted});
    FContextMenu->addSeparator();
    FContextMenu->addActions({import, exportCsv, exportXls});
    for (QAction* a : {add, edit, del, info}) menus.AddToToolBar(a);
    menus.AddToToolBar(nullptr);
}

void TDrawsPage::RestoreLayout() { Host().RestoreListLayout(*FList); }

void TDrawsPage::SaveLayout() { Host().SaveListLayout(*FList); }

void TDrawsPage::Repaint() { FModel->Repaint(); }

void TDrawsPage::ListRefreshed(bool force) {
    FModel->Refresh(force);
    // Panels 0, 1 and 2 go to the draws count, next draw and hidden draw status fields, in that
    // order.
    const auto& panels = Archive().StatusPanels();
    Host().SetStatusPanel(TStatusPanel::DrawsCount, ToQ(panels[0]));
    Host().SetStatusPanel(TStatusPanel::NextDraw, ToQ(panels[1]));
    Host().SetStatusPanel(TStatusPanel::HiddenDraw, ToQ(panels[2]));
    // Without the blocker, setMaximum or setValue could emit valueChanged and call SetDrawsOffset
    // again. With 5 draws the maximum becomes 4; with an empty archive max(-1, 0) keeps it 0.
    const QSignalBlocker block(FOffset);
    FOffset->setMaximum(std::max(Archive().Count() - 1, 0));
    FOffset->setValue(Archive().DrawsOffset());
}

bool TDrawsPage::RunDrawDialog(TDrawRec& draw) {
    TDrawDialog dialog(Host().Window(), draw);
    // On cancel the caller's record is left unchanged.
    if (ExecModal(dialog) != QDialog::Accepted) return false;
    draw = dialog.Result();
    return true;
}

void TDrawsPage::AddDraw() {
    TDrawRec draw = Archive().NewDrawTemplate();
    if (RunDrawDialog(draw)) Archive().AddDraw(draw);
}

void TDrawsPage::EditDraw() {
    const int row = FList->SelectedRow();
    // This also rejects a selection that points past the end after the archive has shrunk.
    if (row < 0 || row >= Archive().Count()) return;
    // The record is copied from archive order, edited in the dialog, and written back by its list
    // row.
    TDrawRec draw = Archive().At(Archive().BackToArchiveIndex(row));
    if (RunDrawDialog(draw)) Archive().EditDrawOfRow(row, draw);
}

void TDrawsPage::DeleteDraws() {
    const std::vector<int> rows = FList->SelectedRows();
    if (rows.empty()) return;
    const QString question = ToQ(TDrawsArchive::DeleteQuestion(static_cast<int>(rows.size())));
    if (!AskYesNo(Host().Window(), MessageTitle(TMessageKind::Caution), question, false)) return;
    try {
        // Whether deletion succeeds or throws, the selection is cleared afterwards, because the
        // old row numbers no longer describe the list.
        Archive().DeleteDrawsOfRows(rows);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
    FList->ClearSelection();
}

void TDrawsPage::ShowDrawInfo() {
    const int row = FList->SelectedRow();
    if (row < 0 || row >= Archive().Count()) return;
    // The back row is converted once, and that archive index serves both the record read and the
    // property rows.
    const int index = Archive().BackToArchiveIndex(row);
    const auto& config = Host().Engine().Settings().Config();
    TDrawInfoWindow window(Host().Window(), Archive().ReadDraw(index), config.MatrixCols, config.ChannelSize,
                           DrawInfoRows(Host().Engine(), index));
    ExecModal(window);
}

void TDrawsPage::ToggleSorted() {
    Archive().SetSortedDraws(!Archive().SortedDraws());
    // The new sort state is saved to the layout settings before the list repaints and the other
    // views are recalculated.
    Host().WriteLayoutBool(QString::fromLatin1(keys::SortedDraws.Name), Archive().SortedDraws());
    FModel->Repaint();
    Host().RecalculateViews(true);
}

void TDrawsPage::ImportCsv() {
    const QString file = AskOpenFileName(Host().Window(), Ui("Импорт из CSV-файла"), CsvFilter());
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty()) return;
    try {
        ImportDrawsCsv(Archive(), file.toStdString());
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
}

void TDrawsPage::ExportCsv() {
    const QString file =
        AskSaveFileName(Host().Window(), Ui("Экспорт в CSV-файл"), CsvFilter(), QStringLiteral("csv"));
    if (file.isEmpty()) return;
    try {
        ExportDrawsCsv(Archive(), file.toStdString());
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
}

}  // namespace quintela::gui
