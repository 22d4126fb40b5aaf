/*
 * Builds the main window frame (toolbar, menus, a horizontal splitter holding two tab widgets, and
 * a row of status labels) and forwards every host request from the parts to each added part in the
 * order they were added. The constructor creates the engine, the start-up sequence and the action
 * registry and wires their callbacks. The derived window then adds parts through PlacePart and
 * calls Start, which creates the commands and runs phase 1. Phase 2 runs later, either from a
 * single-shot timer or from a direct RunPhase2 call. Closing is refused while a part objects or
 * the engine is busy, and a close asked for while busy is posted again when the busy state ends.
 */
#include "app/template_main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <cmath>

#include "app/engine.h"
#include "app/main_menus.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_model.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

// Because the delay is single-shot, phase 2 runs from the event loop after Start has returned, not
// inside it.
constexpr int InitTimerMs = 100;
constexpr int DesignedWidth = 1100;
constexpr int DesignedHeight = 700;
constexpr int DesignedLeftWidth = 480;

// Right and bottom are exclusive edges, so QRect(10,20,100,50) gives {10,20,110,70}, and ToRect
// maps that back to the same rectangle without the one-pixel shift that QRect::right() would add.
TPlacementRect ToPlacement(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect ToRect(const TPlacementRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// A stored rectangle from another screen set-up may lie where no screen is; it is not applied.
bool OnSomeScreen(const QRect& rect) {
    // Touching any screen's available area is enough, so a window only partly on a screen is still
    // restored.
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(rect)) return true;
    return false;
}

}  // namespace

TTemplateMain::TTemplateMain(std::filesystem::path programDir, TCommandLine commandLine, TStartMode mode)
    : FPort(this), FStartMode(mode) {
    setObjectName(QStringLiteral("FormMain"));
    FEngine = std::make_unique<TEngine>(std::move(programDir), &FPort);
    FStartup = std::make_unique<TStartupSequence>(*FEngine, commandLine);
    // The busy predicate reads FEngine, so the engine must be made first; the registry is parented
    // to the window but deleted explicitly in the destructor.
    FActions = new TActionRegistry(this, [this] { return FEngine->Busy().IsBusy(); });
    BuildFrame();

    // The sink writes into FPanels, which BuildFrame filled just above, so this must come after
    // it.
    FPort.SetStatusSink([this](const QString& text) { SetStatusPanel(TStatusPanel::Status, text); });
    FPort.SetBusyListener([this](bool busy) {
        // The destructor nulls FActions, so a busy change during teardown skips the update.
        if (FActions) FActions->UpdateAll();
        // A close asked for while busy happens when the work is done.
        if (!busy && FClosePending) QTimer::singleShot(0, this, &QWidget::close);
    });
    FInitTimer.setSingleShot(true);
    // The timeout goes through RunPhase2, whose guards make a late or repeated trigger harmless.
    connect(&FInitTimer, &QTimer::timeout, this, [this] { RunPhase2(); });
    // The lambda captures this, so the destructor clears it before the window goes away.
    FEngine->Archive().OnRecalculateViews = [this](bool force) { RecalculateViews(force); };
    // Runs in the base constructor, so parts added afterwards by the derived window can still
    // replace these hooks with their own.
    SetDefaultHooks();
}

TTemplateMain::~TTemplateMain() {
    // Stopped first so phase 2 cannot fire while the window is being torn down.
    FInitTimer.stop();
    // The shut-down sequence runs while the parts still exist; FShutDown keeps it to one run.
    ShutDown();
    // Both callbacks capture this and would reach a destroyed window if the archive outlived it.
    FEngine->Archive().OnListRefreshed = nullptr;
    FEngine->Archive().OnRecalculateViews = nullptr;
    // The widgets' and commands' handlers reach into the parts: they go first.
    delete FActions;
    FActions = nullptr;
    // Deleting the splitter takes the tab widgets and every page widget with it, before FParts
    // releases the parts behind them.
    delete takeCentralWidget();
    FParts.clear();
}

void TTemplateMain::BuildFrame() {
    FBaseCaption = QStringLiteral("Quintela");
    setWindowTitle(FBaseCaption);
    auto* toolBar = addToolBar(Ui("Панель инструментов"));
    toolBar->setObjectName(QStringLiteral("tbMain"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FMenus = std::make_unique<TMainMenus>(menuBar(), toolBar);

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("splMain"));
    FLeftPages = new QTabWidget(FSplitter);
    FLeftPages->setObjectName(QStringLiteral("pcLeft"));
    FRightPages = new QTabWidget(FSplitter);
    FRightPages->setObjectName(QStringLiteral("pcRight"));
    FSplitter->addWidget(FLeftPages);
    FSplitter->addWidget(FRightPages);
    // The left pane keeps its width when the window is resized, and the right pane takes all of
    // the growth or shrinkage.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    // Neither pane can be dragged down to zero width.
    FSplitter->setChildrenCollapsible(false);
    setCentralWidget(FSplitter);
    // Designed width: the whole draws list with its ten columns.
    FSplitter->setSizes({DesignedLeftWidth, DesignedWidth - DesignedLeftWidth});
    for (QTabWidget* pages : {FLeftPages, FRightPages})
        connect(pages, &QTabWidget::currentChanged, this, [this](int) {
            // Each tab switch on either side asks for a non-forced recalculation, but not once the
            // shut-down has begun.
            if (!FShutDown) RecalculateViews(false);
        });

    // The first six panels get a minimum width and stretch 0; any panel from index 6 on gets
    // stretch 1 and takes the remaining width.
    static constexpr int PanelWidths[] = {150, 150, 130, 170, 120, 110};
    for (size_t i = 0; i < FPanels.size(); ++i) {
        auto* label = new QLabel(statusBar());
        label->setTextFormat(Qt::PlainText);  // status texts may name what a server sent
        label->setObjectName(QStringLiteral("pnlStatus%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < std::size(PanelWidths)) {
            label->setMinimumWidth(PanelWidths[i]);
            statusBar()->addWidget(label, 0);
        } else {
            statusBar()->addWidget(label, 1);
        }
        FPanels[i] = label;
    }
    // Only the initial size; RestoreMainWindowLayout may replace it with the stored geometry.
    resize(DesignedWidth, DesignedHeight);
}

void TTemplateMain::SetDefaultHooks() {
    TStartupHooks& hooks = FStartup->Hooks;
    hooks.RestoreMainWindowLayout = [this] { RestoreMainWindowLayout(); };
    // The suffix is always added to FBaseCaption, so two calls with "-a" give "Quintela-a", not
    // "Quintela-a-a".
    hooks.AppendToCaption = [this](const std::string& suffix) {
        setWindowTitle(FBaseCaption + QString::fromStdString(suffix));
    };
    hooks.RecalculateViews = [this](bool force) { RecalculateViews(force); };
    hooks.SaveWindowLayout = [this] { SaveMainWindowLayout(); };
}

void TTemplateMain::PlacePart(std::unique_ptr<TMainPart> part) {
    if (auto* page = dynamic_cast<TMainPage*>(part.get())) {
        QTabWidget* pages = page->Side() == TPageSide::Left ? FLeftPages : FRightPages;
        // Adding the first tab to an empty tab widget emits currentChanged, which would otherwise
        // run RecalculateViews while the parts are still being added.
        const QSignalBlocker block(pages);
        pages->addTab(page->Widget(), page->Caption());
    }
    // Every part is kept, page or not, and this order is the order of every broadcast below.
    FParts.push_back(std::move(part));
}

void TTemplateMain::Start() {
    // All commands exist before UpdateAll, so enabling is computed once for the full set.
    for (auto& part : FParts) part->CreateActions();
    FActions->UpdateAll();
    FPhase1Result = FStartup->RunPhase1();
    switch (FPhase1Result) {
        case TPhase1Result::StartTimer:
            // In Manual mode nothing starts phase 2 here; the caller must call RunPhase2 itself.
            if (FStartMode == TStartMode::Timer) FInitTimer.start(InitTimerMs);
            break;
        case TPhase1Result::EndProgram:
            EndProgram();
            break;
        // After a failed phase 1 the window stays as it is, and RunPhase2 will refuse to run.
        case TPhase1Result::Failed:
            break;
    }
}

TPhase2Result TTemplateMain::RunPhase2() {
    FInitTimer.stop();
    // Both an earlier run and a phase 1 that did not ask for phase 2 return Interactive, and the
    // two cases cannot be told apart by the caller.
    if (FPhase2Done || FPhase1Result != TPhase1Result::StartTimer) return TPhase2Result::Interactive;
    // Set before running, so a re-entrant call while phase 2 is still in progress returns at once.
    FPhase2Done = true;
    const TPhase2Result result = FStartup->RunPhase2();
    FActions->UpdateAll();
    // Any result other than Interactive ends the program.
    if (result != TPhase2Result::Interactive) EndProgram();
    return result;
}

void TTemplateMain::EndProgram() {
    FProgramEnded = true;
    hide();
    // Ends the event loop when it runs; main() checks ProgramEnded() before starting it.
    QCoreApplication::exit(0);
}

void TTemplateMain::ShowRestored() {
    // FShowState stays Default until RestoreMainWindowLayout sets it, and in that case a plain
    // show() is used.
    switch (FShowState) {
        case TShowState::Maximized:
            showMaximized();
            break;
        case TShowState::Minimized:
            showMinimized();
            break;
        default:
            show();
            break;
    }
}

void TTemplateMain::closeEvent(QCloseEvent* event) {
    // The first part that refuses cancels the close, and the parts after it are not asked.
    for (auto& part : FParts)
        if (!part->QueryClose()) {
            event->ignore();
            return;
        }
    if (FEngine->Busy().IsBusy()) {
        // The busy listener posts a new close when the busy state ends, and that close passes
        // through these checks again.
        FClosePending = true;
        event->ignore();
        return;
    }
    // Cleared so that a later end of busy work does not close the window again.
    FClosePending = false;
    event->accept();
}

void TTemplateMain::ShutDown() {
    // Called from the destructor; the flag also stops the tab-switch handler from recalculating
    // views.
    if (FShutDown) return;
    FShutDown = true;
    FStartup->RunShutdown();
}

// ---- layout ------------------------------------------------------------------------------

TScreenInfo TTemplateMain::CurrentScreen() const {
    // screen() can be null, for example before the window is shown; the primary screen is used
    // then, and with no screen at all the info is default-initialised.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return {};
    // The DPI is rounded to the nearest integer, so 95.9 becomes 96.
    return {s->geometry().width(), s->geometry().height(),
            static_cast<int>(std::lround(s->logicalDotsPerInch()))};
}

void TTemplateMain::RestoreMainWindowLayout() {
    TLayoutFile& layout = FEngine->Layout();
    const TRestoredPlacement placement = quintela::RestoreWindowPlacement(
        layout, keys::Section, CurrentScreen(), ToPlacement(geometry()), true);
    if (placement.NormPos) {
        const QRect rect = ToRect(*placement.NormPos);
        // A stored rectangle is applied only when it is non-empty and overlaps a screen; otherwise
        // the current geometry stays.
        if (rect.isValid() && OnSomeScreen(rect)) setGeometry(rect);
    }
    FShowState = placement.Show;
    if (layout.HasKey(keys::Section, keys::LeftPanelWidth)) {
        // The splitter is resized only when a width was stored; otherwise the designed split
        // stays.
        const int left = layout.ReadLayoutInt(keys::Section, keys::LeftPanelWidth, FLeftPages->width());
        const int total = std::max(FSplitter->width(), width());
        // The right pane gets the remainder but at least 1: left 480 of 1100 gives {480, 620}, and
        // left 1200 of 1100 gives {1200, 1}.
        FSplitter->setSizes({left, std::max(total - left, 1)});
    }
    for (auto& part : FParts) part->RestoreLayout();
}

void TTemplateMain::SaveMainWindowLayout() {
    // A copy that never had the data files (a second copy in the same folder) leaves the
    // layout of the copy that has them alone.
    if (!FEngine->StakesFile().IsOpen()) return;
    TWindowPlacement placement;
    // Maximized is stored as 3, minimized as 2 and anything else as 1; maximized wins if both
    // states hold.
    placement.ShowCmd = isMaximized() ? 3 : (isMinimized() ? 2 : 1);
    // normalGeometry keeps the un-maximized position while the window is maximized; an invalid one
    // falls back to the current geometry.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.NormPos = ToPlacement(normal);
    quintela::SaveWindowPlacement(FEngine->Layout(), keys::Section, placement, CurrentScreen(),
                                  isMinimized());
    // Written through WriteLayoutInt, so a failed write shows an error box instead of throwing;
    // sizes() falling back to the left tab widget's width covers an empty list.
    WriteLayoutInt(QString::fromLatin1(keys::LeftPanelWidth),
                   FSplitter->sizes().value(0, FLeftPages->width()));
    for (auto& part : FParts) part->SaveLayout();
}

int TTemplateMain::ReadLayoutInt(const QString& key, int def) {
    return FEngine->Layout().ReadLayoutInt(keys::Section, key.toStdString(), def);
}

bool TTemplateMain::ReadLayoutBool(const QString& key, bool def) {
    return FEngine->Layout().ReadLayoutBool(keys::Section, key.toStdString(), def);
}

// A failed write is shown; the value stays in memory and goes out with the next write.
void TTemplateMain::WriteLayoutInt(const QString& key, int value) {
    // Only EQuintelaError is turned into a box; any other exception still propagates to the
    // caller.
    try {
        FEngine->Layout().WriteLayoutInt(keys::Section, key.toStdString(), value);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
    }
}

void TTemplateMain::WriteLayoutBool(const QString& key, bool value) {
    try {
        FEngine->Layout().WriteLayoutBool(keys::Section, key.toStdString(), value);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
    }
}

void TTemplateMain::RestoreListLayout(TVirtualListView& list) {
    TVirtualListModel* model = list.ListModel();
    // The stored layout is keyed by the list's objectName, so each list needs a distinct name or
    // the lists overwrite each other's layout.
    const TListLayout stored = quintela::RestoreListLayout(
        FEngine->Layout(), keys::Section, list.objectName().toStdString(), model->columnCount());
    std::vector<int> widths;
    // A column without a stored width is passed on as -1.
    for (const auto& w : stored.Widths) widths.push_back(w.value_or(-1));
    list.SetColumnWidths(widths);
    // A stored order of 0 means ascending, matching SaveListLayout, so (2, 1) sorts column 2
    // descending; the sort is restored only when the model is sortable.
    if (model->Sortable() && stored.Sort) model->SetSort(stored.Sort->first, stored.Sort->second == 0);
}

void TTemplateMain::SaveListLayout(const TVirtualListView& list) {
    const TVirtualListModel* model = list.ListModel();
    std::optional<std::pair<int, int>> sort;
    // Ascending is stored as 0 and descending as 1; an unsortable model stores no sort at all.
    if (model->Sortable()) sort = std::make_pair(model->SortColumn(), model->SortAscending() ? 0 : 1);
    quintela::SaveListLayout(FEngine->Layout(), keys::Section, list.objectName().toStdString(),
                             list.ColumnWidths(), sort);
}

// ---- views ---------------------------------------------------------------------------------

void TTemplateMain::SetStatusPanel(TStatusPanel panel, const QString& text) {
    // The enum value is used directly as the array index, so it must be below StatusPanelCount.
    FPanels[static_cast<size_t>(panel)]->setText(text);
}

QString TTemplateMain::StatusPanelText(TStatusPanel panel) const {
    return FPanels[static_cast<size_t>(panel)]->text();
}

void TTemplateMain::RecalculateViews(bool force) {
    // Every part is asked, in the order added, whether or not its page is the current tab.
    for (auto& part : FParts) part->Refresh(force);
}

bool TTemplateMain::IsPageShown(const TMainPage& page) const {
    const QTabWidget* pages = page.Side() == TPageSide::Left ? FLeftPages : FRightPages;
    return pages->currentWidget() == page.Widget();
}

bool TTemplateMain::IsPageVisible(const TMainPage& page) const {
    const QTabWidget* pages = page.Side() == TPageSide::Left ? FLeftPages : FRightPages;
    const int tab = pages->indexOf(page.Widget());
    // A tab can be visible without being current; a page not in its tab widget counts as not
    // visible.
    return tab >= 0 && pages->isTabVisible(tab);
}

void TTemplateMain::SetPageVisible(TMainPage& page, bool visible) {
    QTabWidget* pages = page.Side() == TPageSide::Left ? FLeftPages : FRightPages;
    const int tab = pages->indexOf(page.Widget());
    // A page whose widget is not in its side's tab widget is ignored.
    if (tab >= 0) pages->setTabVisible(tab, visible);
}

void TTemplateMain::ActivatePage(TMainPage& page) {
    QTabWidget* pages = page.Side() == TPageSide::Left ? FLeftPages : FRightPages;
    // When this changes the current tab, currentChanged triggers a non-forced RecalculateViews.
    pages->setCurrentWidget(page.Widget());
}

void TTemplateMain::RepaintViews() {
    for (auto& part : FParts) part->Repaint();
}

void TTemplateMain::RefreshStakesGrid(bool refresh, bool goToLast) {
    for (auto& part : FParts) part->StakesChanged(refresh, goToLast);
}

void TTemplateMain::NotifyStakesCleared() {
    for (auto& part : FParts) part->StakesCleared();
}

void TTemplateMain::ApplyConfigChange(int changeMask) {
    // The parts take the change first, so the forced recalculation and repaint that follow already
    // use the new settings.
    for (auto& part : FParts) part->ConfigChanged(changeMask);
    RecalculateViews(true);
    RepaintViews();
}

}  // namespace quintela::gui
