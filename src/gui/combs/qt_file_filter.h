// The combination files' filter in the file dialogs' form ("Name (*.lcv)").
#pragma once
#include <QString>

#include "combs/comb_file.h"
#include "core/ui_texts.h"

namespace quintela::gui {

// The engine keeps the filter as "Name (*.lcv)|*.lcv"; Qt wants only the part before "|".
inline QString CombsQtFileFilter() {
    return QString::fromStdString(Tx(CombsFileFilter)).section(QChar('|'), 0, 0);
}

}  // namespace quintela::gui
