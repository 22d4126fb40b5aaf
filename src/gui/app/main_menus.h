// The main window's menus and toolbar. Parts put their commands into menus named by caption;
// top-level menus keep the program's fixed order whichever part asks for them first, and a
// path such as "Сервис/Загрузка тиражей при запуске" makes a submenu. The paths are keys and stay
// Russian; each segment is shown translated.
#pragma once
#include <QString>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace quintela::gui {

class TMainMenus {
  public:
    TMainMenus(QMenuBar* menuBar, QToolBar* toolBar);

    QMenu* Menu(const QString& path);
    void Add(const QString& path, QAction* action);
    void AddSeparator(const QString& path);
    // A null action adds a separator.
    void AddToToolBar(QAction* action);
    QToolBar* ToolBar() const { return FToolBar; }

  private:
    QMenu* TopMenu(const QString& caption);

    QMenuBar* FMenuBar;
    QToolBar* FToolBar;
    std::map<QString, QMenu*> FMenus;  // by full path
};

// Captions of the top-level menus in their order.
namespace menus {
inline const QString File = QStringLiteral("Файл");
inline const QString Draws = QStringLiteral("Тиражи");
inline const QString Combs = QStringLiteral("Комбинации");
inline const QString Stats = QStringLiteral("Статистика");
inline const QString Script = QStringLiteral("Сценарии");
inline const QString Stakes = QStringLiteral("Ставки");
inline const QString Systems = QStringLiteral("Системы");
inline const QString Ratings = QStringLiteral("Рейтинг");
inline const QString Analysis = QStringLiteral("Анализ");
inline const QString View = QStringLiteral("Вид");
inline const QString Service = QStringLiteral("Сервис");
inline const QString Help = QStringLiteral("Справка");
}  // namespace menus

}  // namespace quintela::gui
