#include "support/list_sorting.h"

#include <QLocale>

namespace quintela::gui {

bool ReadListNumber(const QString& text, double& value) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    t.replace(QChar(','), QChar('.'));
    bool ok = false;
    value = QLocale::c().toDouble(t, &ok);
    return ok;
}

int CompareListTexts(const QString& a, const QString& b) {
    double x = 0, y = 0;
    if (ReadListNumber(a, x) && ReadListNumber(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    return QString::compare(a, b, Qt::CaseInsensitive);
}

}  // namespace quintela::gui
