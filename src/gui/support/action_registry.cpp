#include "support/action_registry.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <exception>

#include "support/dialogs.h"
#include "support/qt_text.h"

namespace quintela::gui {

TActionRegistry::TActionRegistry(QWidget* owner, std::function<bool()> isBusy)
    : QObject(owner), FOwner(owner), FIsBusy(std::move(isBusy)) {
    // The idle moment: the event loop is about to wait for the next event.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TActionRegistry::UpdateAll);
}

TActionRegistry::~TActionRegistry() = default;

QAction* TActionRegistry::Add(TActionSpec command) {
    auto* action = new QAction(command.Caption, FOwner);
    action->setObjectName(command.Name);
    if (!command.Shortcut.isEmpty()) action->setShortcut(command.Shortcut);
    // A page command belongs to its page alone: were it also on the window, its key would
    // match from every page and clash with another page's command of the same key.
    action->setShortcutContext(command.Page ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    if (command.Checked) action->setCheckable(true);
    if (!command.RadioGroup.isEmpty()) {
        QActionGroup*& group = FGroups[command.RadioGroup];
        if (!group) {
            group = new QActionGroup(this);
            group->setExclusive(true);
        }
        group->addAction(action);
    }
    (command.Page ? command.Page : FOwner)->addAction(action);
    auto entry = std::make_unique<TEntry>(action, std::move(command));
    TEntry* raw = entry.get();
    connect(action, &QAction::triggered, this, [this, raw] { Run(*raw); });
    FOrder.push_back(raw);
    FEntries[raw->Command.Name] = std::move(entry);
    return action;
}

QAction* TActionRegistry::Find(const QString& name) const {
    const auto it = FEntries.find(name);
    return it == FEntries.end() ? nullptr : it->second->Action;
}

std::vector<QAction*> TActionRegistry::All() const {
    std::vector<QAction*> actions;
    for (const TEntry* e : FOrder) actions.push_back(e->Action);
    return actions;
}

bool TActionRegistry::IsEnabled(const TEntry& entry) const {
    if (!entry.Command.WhileBusy && FIsBusy && FIsBusy()) return false;
    return !entry.Command.Enabled || entry.Command.Enabled();
}

void TActionRegistry::UpdateAll() {
    if (FUpdating) return;
    FUpdating = true;
    for (TEntry* e : FOrder) {
        e->Action->setEnabled(IsEnabled(*e));
        if (e->Command.Checked) e->Action->setChecked(e->Command.Checked());
    }
    FUpdating = false;
}

bool TActionRegistry::Trigger(const QString& name) {
    const auto it = FEntries.find(name);
    if (it == FEntries.end()) return false;
    UpdateAll();
    if (!it->second->Action->isEnabled()) return false;
    it->second->Action->trigger();
    return true;
}

void TActionRegistry::Run(TEntry& entry) {
    // A shortcut may fire before the idle update caught up with the state.
    if (!IsEnabled(entry)) {
        UpdateAll();
        return;
    }
    try {
        if (entry.Command.Execute) entry.Command.Execute();
    } catch (const std::exception& e) {
        // Commands show their own failure texts; this only keeps a stray one from ending the program.
        ShowErrorBox(FOwner, MessageText(e.what()));
    }
    UpdateAll();
}

}  // namespace quintela::gui
