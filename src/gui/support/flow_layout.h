// A layout that places its items in rows, left to right, and starts a new row when the next
// item would pass the right edge: a bar of buttons that wraps instead of hiding buttons.
#pragma once
#include <QLayout>
#include <QList>

namespace quintela::gui {

class TFlowLayout : public QLayout {
  public:
    explicit TFlowLayout(QWidget* parent);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(FItems.size()); }
    QLayoutItem* itemAt(int index) const override { return FItems.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // All items in one row.
    QSize sizeHint() const override;
    // The widest item alone.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Places the items inside the rectangle (or only measures); returns the height used.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> FItems;
};

}  // namespace quintela::gui
