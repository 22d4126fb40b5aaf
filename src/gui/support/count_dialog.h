// A dialog that asks for one count with a spin box: a title, a prompt, the limits, the
// starting value and a hint ("Количество тестов" of the regulars' and the scenario's tests).
#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QSpinBox;

namespace quintela::gui {

struct TCountQuestion {
    QString Title;
    QString Prompt;
    QString Hint;
    int Min = 1;
    int Max = 1;
    int Value = 1;
    QString DialogName = QStringLiteral("FormCount");
    QString EditName = QStringLiteral("edCount");
};

// The number of tests over the newest draws: 1 .. draws - 1, 10 when the archive allows.
TCountQuestion TestCountQuestion(int drawsCount);

class TCountDialog : public QDialog {
    Q_OBJECT
  public:
    TCountDialog(QWidget* parent, const TCountQuestion& question);

    int Value() const;
    QSpinBox* CountEdit() const { return FCount; }

  private:
    QSpinBox* FCount;
};

// Nothing on cancel.
std::optional<int> AskCount(QWidget* parent, const TCountQuestion& question);

}  // namespace quintela::gui
