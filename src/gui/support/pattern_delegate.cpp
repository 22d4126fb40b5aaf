#include "support/pattern_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace quintela::gui {

TPatternDelegate::TPatternDelegate(const QString& pattern, QObject* parent)
    : QStyledItemDelegate(parent), FPattern(pattern) {}

QWidget* TPatternDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setValidator(new QRegularExpressionValidator(FPattern, editor));
    editor->setFrame(false);
    return editor;
}

}  // namespace quintela::gui
