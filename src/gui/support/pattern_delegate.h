// An item delegate whose editor accepts only the characters a pattern allows (digits, or
// digits and one decimal separator), for grids of numbers typed by hand.
#pragma once
#include <QRegularExpression>
#include <QStyledItemDelegate>

namespace quintela::gui {

class TPatternDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    TPatternDelegate(const QString& pattern, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    static QString DigitsPattern() { return QStringLiteral("[0-9]*"); }
    static QString DecimalPattern() { return QStringLiteral("[0-9]*[.,]?[0-9]*"); }

  private:
    QRegularExpression FPattern;
};

}  // namespace quintela::gui
