// Every command of the program is a named QAction (object name = the command's name, e.g.
// "DrawsAdd"). Its enabling rule is evaluated whenever the program becomes idle and at once
// when the busy counter moves; unless the command says otherwise it is disabled while busy.
#pragma once
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QWidget;

namespace quintela::gui {

struct TActionSpec {
    TActionSpec(QString name, QString caption, std::function<void()> execute)
        : Name(std::move(name)), Caption(std::move(caption)), Execute(std::move(execute)) {}

    // The extra condition besides the busy counter.
    TActionSpec& EnabledWhen(std::function<bool()> rule) {
        Enabled = std::move(rule);
        return *this;
    }
    // Makes the action checkable; the rule gives the check mark.
    TActionSpec& CheckedWhen(std::function<bool()> rule) {
        Checked = std::move(rule);
        return *this;
    }
    TActionSpec& WithShortcut(QKeySequence shortcut) {
        Shortcut = std::move(shortcut);
        return *this;
    }
    // A command of one page: its shortcut works only while the focus is inside that page, so
    // two pages may give the same key to their own commands (Ctrl+Del on the combinations
    // and on the scenario lines).
    TActionSpec& OnPage(QWidget* page) {
        Page = page;
        return *this;
    }
    // Actions sharing a group name show radio marks (one checked at a time).
    TActionSpec& InRadioGroup(QString group) {
        RadioGroup = std::move(group);
        return *this;
    }
    // For the few commands that stay usable while the busy counter is above zero.
    TActionSpec& UsableWhileBusy() {
        WhileBusy = true;
        return *this;
    }

    QString Name;
    QString Caption;
    std::function<void()> Execute;
    std::function<bool()> Enabled;  // none: always
    std::function<bool()> Checked;  // none: not checkable
    QKeySequence Shortcut;
    QWidget* Page = nullptr;  // none: the whole window
    QString RadioGroup;
    bool WhileBusy = false;
};

class TActionRegistry : public QObject {
    Q_OBJECT
  public:
    TActionRegistry(QWidget* owner, std::function<bool()> isBusy);
    ~TActionRegistry() override;

    QAction* Add(TActionSpec command);
    // nullptr when no command has that name.
    QAction* Find(const QString& name) const;
    std::vector<QAction*> All() const;

    // Evaluates every enabling and check rule now.
    void UpdateAll();
    // Runs a command the way a click does: rules first, nothing when disabled. Returns
    // whether the command ran.
    bool Trigger(const QString& name);

  private:
    struct TEntry {
        TEntry(QAction* action, TActionSpec command) : Action(action), Command(std::move(command)) {}
        QAction* Action;
        TActionSpec Command;
    };
    void Run(TEntry& entry);
    bool IsEnabled(const TEntry& entry) const;

    QWidget* FOwner;
    std::function<bool()> FIsBusy;
    std::vector<TEntry*> FOrder;
    std::map<QString, std::unique_ptr<TEntry>> FEntries;
    std::map<QString, QActionGroup*> FGroups;
    bool FUpdating = false;
};

}  // namespace quintela::gui
