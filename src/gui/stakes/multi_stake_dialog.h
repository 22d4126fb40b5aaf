// The multi-stake dialog ("Добавление мультиставки"): the draw, the number of draws and the
// comment shared by many stakes made at once. An empty comment keeps it open.
#pragma once
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quintela::gui {

class TMultiStakeDialog : public QDialog {
    Q_OBJECT
  public:
    TMultiStakeDialog(QWidget* parent, int draw, int draws, const QString& comment);

    int Draw() const;
    int Draws() const;
    std::string Comment() const;

    QSpinBox* DrawEdit() const { return FDraw; }
    QSpinBox* DrawsEdit() const { return FDraws; }
    QLineEdit* CommentEdit() const { return FComment; }
    QPushButton* OkButton() const { return FOk; }

  private:
    void TryAccept();

    QSpinBox* FDraw;
    QSpinBox* FDraws;
    QLineEdit* FComment;
    QPushButton* FOk;
};

}  // namespace quintela::gui
