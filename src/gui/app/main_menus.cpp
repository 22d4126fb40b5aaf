#include "app/main_menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <vector>

namespace quintela::gui {

namespace {

const std::vector<QString>& TopMenuOrder() {
    static const std::vector<QString> order{menus::File,     menus::Draws,  menus::Combs,   menus::Stats,
                                            menus::Script,   menus::Stakes, menus::Systems, menus::Ratings,
                                            menus::Analysis, menus::View,   menus::Service, menus::Help};
    return order;
}

// Position of a caption in the fixed order; unknown menus go just before "Справка".
int OrderOf(const QString& caption) {
    const auto& order = TopMenuOrder();
    const auto it = std::find(order.begin(), order.end(), caption);
    if (it != order.end()) return static_cast<int>(it - order.begin());
    return static_cast<int>(order.size()) - 1;
}

}  // namespace

TMainMenus::TMainMenus(QMenuBar* menuBar, QToolBar* toolBar) : FMenuBar(menuBar), FToolBar(toolBar) {}

QMenu* TMainMenus::TopMenu(const QString& caption) {
    if (auto it = FMenus.find(caption); it != FMenus.end()) return it->second;
    auto* menu = new QMenu(caption, FMenuBar);
    // Insert before the first existing top menu that comes later in the order.
    const int order = OrderOf(caption);
    QAction* before = nullptr;
    for (QAction* a : FMenuBar->actions()) {
        const QMenu* m = a->menu();
        if (m && OrderOf(m->title()) > order) {
            before = a;
            break;
        }
    }
    FMenuBar->insertMenu(before, menu);
    FMenus[caption] = menu;
    return menu;
}

QMenu* TMainMenus::Menu(const QString& path) {
    if (auto it = FMenus.find(path); it != FMenus.end()) return it->second;
    const int slash = path.lastIndexOf(QChar('/'));
    if (slash < 0) return TopMenu(path);
    QMenu* parent = Menu(path.left(slash));
    QMenu* menu = parent->addMenu(path.mid(slash + 1));
    FMenus[path] = menu;
    return menu;
}

void TMainMenus::Add(const QString& path, QAction* action) { Menu(path)->addAction(action); }

void TMainMenus::AddSeparator(const QString& path) { Menu(path)->addSeparator(); }

void TMainMenus::AddToToolBar(QAction* action) {
    if (action)
        FToolBar->addAction(action);
    else
        FToolBar->addSeparator();
}

}  // namespace quintela::gui
