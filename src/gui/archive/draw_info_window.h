// The draw information window ("Подробная информация"): the draw's five main numbers on a
// card grid whose column count can be changed, and the property list of the draw.
#pragma once
#include <QDialog>
#include <vector>

#include "app/draw_info.h"
#include "core/records.h"

class QSpinBox;
class QTreeWidget;

namespace quintela::gui {

class TNumberGrid;

class TDrawInfoWindow : public QDialog {
    Q_OBJECT
  public:
    // draw is the record as the list shows it; channelSize paints the numbers.
    TDrawInfoWindow(QWidget* parent, const TDrawRec& draw, int matrixColumns, int channelSize,
                    const std::vector<TDrawInfoRow>& properties);

    TNumberGrid* Card() const { return FCard; }
    QSpinBox* ColumnsEdit() const { return FColumns; }
    QTreeWidget* Properties() const { return FProperties; }

  private:
    void FillCard();

    TDrawRec FDraw;
    int FChannelSize;
    QSpinBox* FColumns;
    TNumberGrid* FCard;
    QTreeWidget* FProperties;
};

}  // namespace quintela::gui
