#include "app/main_menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <vector>

#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// The menus are keyed by their Russian paths; every segment is shown translated. The captions
// are listed here once so that the translation tools collect them.
[[maybe_unused]] constexpr const char* MenuCaptions[] = {
    QT_TRANSLATE_NOOP("Quintela", "Файл"),
    QT_TRANSLATE_NOOP("Quintela", "Тиражи"),
    QT_TRANSLATE_NOOP("Quintela", "Комбинации"),
    QT_TRANSLATE_NOOP("Quintela", "Статистика"),
    QT_TRANSLATE_NOOP("Quintela", "Сценарии"),
    QT_TRANSLATE_NOOP("Quintela", "Ставки"),
    QT_TRANSLATE_NOOP("Quintela", "Системы"),
    QT_TRANSLATE_NOOP("Quintela", "Рейтинг"),
    QT_TRANSLATE_NOOP("Quintela", "Анализ"),
    QT_TRANSLATE_NOOP("Quintela", "Вид"),
    QT_TRANSLATE_NOOP("Quintela", "Сервис"),
    QT_TRANSLATE_NOOP("Quintela", "Справка"),
    QT_TRANSLATE_NOOP("Quintela", "Язык интерфейса"),
    QT_TRANSLATE_NOOP("Quintela", "Загрузка тиражей при запуске программы"),
    QT_TRANSLATE_NOOP("Quintela", "Регуляры"),
    QT_TRANSLATE_NOOP("Quintela", "Неделя"),
    QT_TRANSLATE_NOOP("Quintela", "Расширенная статистика"),
    QT_TRANSLATE_NOOP("Quintela", "Эффективность (столбцы E0..n)"),
    QT_TRANSLATE_NOOP("Quintela", "Online каталог"),
};

QString Shown(const QString& caption) {
    return QCoreApplication::translate(UiContext, caption.toUtf8().constData());
}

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
    auto* menu = new QMenu(Shown(caption), FMenuBar);
    // Insert before the first existing top menu that comes later in the order.
    const int order = OrderOf(caption);
    QAction* before = nullptr;
    for (QAction* a : FMenuBar->actions()) {
        const auto key = std::find_if(FMenus.begin(), FMenus.end(),
                                      [a](const auto& entry) { return entry.second->menuAction() == a; });
        if (key != FMenus.end() && OrderOf(key->first) > order) {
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
    QMenu* menu = parent->addMenu(Shown(path.mid(slash + 1)));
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
