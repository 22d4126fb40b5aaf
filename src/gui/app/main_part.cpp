#include "app/main_part.h"

#include <QWidget>

namespace quintela::gui {

TMainPage::TMainPage(TPageHost& host, TPageSide side, const QString& name, const QString& caption)
    : TMainPart(host), FSide(side), FCaption(caption), FWidget(new QWidget) {
    FWidget->setObjectName(name);
}

}  // namespace quintela::gui
