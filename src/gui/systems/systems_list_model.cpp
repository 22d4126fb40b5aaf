#include "systems/systems_list_model.h"

#include "support/qt_text.h"
#include "support/ui_text.h"
#include "systems/system_dialog.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> SystemListColumns() {
    const std::pair<const char*, int> captions[] = {{QT_TRANSLATE_NOOP("Quintela", "Файл"), 150},
                                                    {QT_TRANSLATE_NOOP("Quintela", "Числа"), 60},
                                                    {QT_TRANSLATE_NOOP("Quintela", "Блок"), 60},
                                                    {QT_TRANSLATE_NOOP("Quintela", "Комбинаций"), 90},
                                                    {QT_TRANSLATE_NOOP("Quintela", "Дата создания"), 140}};
    std::vector<TListColumn> columns;
    for (const auto& [caption, width] : captions) {
        TListColumn column;
        column.Caption = Ui(caption);
        column.Width = width;
        if (columns.size() > 0) column.Align = Qt::AlignCenter;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

TSystemsListModel::TSystemsListModel(const std::vector<TLocalSystem>& systems, QObject* parent)
    : TVirtualListModel(SystemListColumns(), parent), FSystems(systems) {
    SetSortable(true);
}

int TSystemsListModel::SourceRowCount() const { return static_cast<int>(FSystems.size()); }

QString TSystemsListModel::CellText(int sourceRow, int column) const {
    if (sourceRow < 0 || sourceRow >= SourceRowCount()) return {};
    const TLocalSystem& system = FSystems[static_cast<size_t>(sourceRow)];
    switch (column) {
        case 0:
            return ToQ(system.FileName);
        case 1:
            return QStringLiteral("%1").arg(system.Key.Numbers, 2, 10, QChar('0'));
        case 2:
            return QString::number(system.Key.Block);
        case 3:
            return QString::number(system.Combinations);
        case 4:
            return SystemTimeText(system.Created);
        default:
            return {};
    }
}

}  // namespace quintela::gui
