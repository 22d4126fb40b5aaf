// The main window: everything that is not specific to the game. It owns the engine, the
// user port, the commands, menus, toolbar, status bar and the two page controls (the left
// one with the draws and combination lists, the right one with the analysis pages), and
// drives the start-up phases and the shut-down. Parts and pages are added by TFormMain.
#pragma once
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/main_part.h"
#include "app/page_host.h"
#include "app/startup_sequence.h"
#include "settings/command_line.h"
#include "settings/window_placement.h"
#include "support/qt_user_port.h"

class QLabel;
class QSplitter;
class QTabWidget;

namespace quintela::gui {

class TActionRegistry;
class TMainMenus;

// Manual: phase 2 runs only when RunPhase2() is called (tests); Timer: 100 ms after phase 1.
enum class TStartMode { Timer, Manual };

class TTemplateMain : public QMainWindow, public TPageHost {
    Q_OBJECT
  public:
    ~TTemplateMain() override;

    // ---- TPageHost ----
    TEngine& Engine() override { return *FEngine; }
    TQtUserPort& UserPort() override { return FPort; }
    QWidget* Window() override { return this; }
    TActionRegistry& Actions() override { return *FActions; }
    TMainMenus& Menus() override { return *FMenus; }
    TStartupHooks& StartupHooks() override { return FStartup->Hooks; }
    TSharedControls& SharedControls() override { return FSharedControls; }
    void SetStatusPanel(TStatusPanel panel, const QString& text) override;
    void RecalculateViews(bool force) override;
    bool IsPageShown(const TMainPage& page) const override;
    bool IsPageVisible(const TMainPage& page) const override;
    void SetPageVisible(TMainPage& page, bool visible) override;
    void ActivatePage(TMainPage& page) override;
    void RepaintViews() override;
    void RefreshStakesGrid(bool refresh, bool goToLast) override;
    void NotifyStakesCleared() override;
    void ApplyConfigChange(int changeMask) override;
    int ReadLayoutInt(const QString& key, int def) override;
    bool ReadLayoutBool(const QString& key, bool def) override;
    void WriteLayoutInt(const QString& key, int value) override;
    void WriteLayoutBool(const QString& key, bool value) override;
    void RestoreListLayout(TVirtualListView& list) override;
    void SaveListLayout(const TVirtualListView& list) override;

    // ---- start-up and shut-down ----
    TPhase1Result Phase1Result() const { return FPhase1Result; }
    // Runs the initialisation step once (the timer calls it in TStartMode::Timer).
    TPhase2Result RunPhase2();
    // Shows the window in the show state the layout file asked for.
    void ShowRestored();
    // True once a start-up step or a command decided that the program ends.
    bool ProgramEnded() const { return FProgramEnded; }

    QString StatusPanelText(TStatusPanel panel) const;
    QTabWidget* LeftPages() const { return FLeftPages; }
    QTabWidget* RightPages() const { return FRightPages; }
    QSplitter* Splitter() const { return FSplitter; }
    const std::vector<std::unique_ptr<TMainPart>>& Parts() const { return FParts; }

  protected:
    TTemplateMain(std::filesystem::path programDir, TCommandLine commandLine, TStartMode mode);

    // Called by the derived window's constructor: one line per part or page, in the order
    // of their menus and tabs.
    template <class TPart>
    TPart& AddPart(std::unique_ptr<TPart> part) {
        TPart& ref = *part;
        PlacePart(std::move(part));
        return ref;
    }
    // After the parts were added: commands, hooks and start-up phase 1.
    void Start();

    void closeEvent(QCloseEvent* event) override;

  private:
    void PlacePart(std::unique_ptr<TMainPart> part);
    void BuildFrame();
    void SetDefaultHooks();
    void RestoreMainWindowLayout();
    void SaveMainWindowLayout();
    void EndProgram();
    void ShutDown();
    TScreenInfo CurrentScreen() const;

    TQtUserPort FPort;
    std::unique_ptr<TEngine> FEngine;
    std::unique_ptr<TStartupSequence> FStartup;
    TSharedControls FSharedControls;
    TStartMode FStartMode;
    TActionRegistry* FActions = nullptr;
    std::unique_ptr<TMainMenus> FMenus;
    QSplitter* FSplitter = nullptr;
    QTabWidget* FLeftPages = nullptr;
    QTabWidget* FRightPages = nullptr;
    std::array<QLabel*, StatusPanelCount> FPanels{};
    std::vector<std::unique_ptr<TMainPart>> FParts;
    QTimer FInitTimer;
    TPhase1Result FPhase1Result = TPhase1Result::Failed;
    TShowState FShowState = TShowState::Default;
    QString FBaseCaption;
    bool FPhase2Done = false;
    bool FProgramEnded = false;
    bool FShutDown = false;
    bool FClosePending = false;
};

}  // namespace quintela::gui
