// The fields the stake dialogs share: the first draw, the number of draws and the comment,
// with their labels, limits and hints, and the comment's check on OK.
#pragma once
#include <QString>

class QFormLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace quintela::gui {

inline constexpr int StakeCommentMaxLength = 64;
inline constexpr int StakeMaxDraws = 65535;

QSpinBox* AddDrawField(QFormLayout& form, QWidget* parent, int draw, const QString& hint);
QSpinBox* AddDrawsField(QFormLayout& form, QWidget* parent, int draws, const QString& hint);
QLineEdit* AddCommentField(QFormLayout& form, QWidget* parent, const QString& comment, const QString& hint);

// "Необходимо ввести комментарий!" and the focus on the comment when it is empty.
bool CheckCommentGiven(QWidget* dialog, QLineEdit* comment);

}  // namespace quintela::gui
