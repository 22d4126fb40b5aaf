// The combination list of the system dialog: plain text, one combination a line, with its
// context menu (copy, paste, select all, load from and save to a text file) and a signal when
// it loses the focus, at which the dialog tidies it.
#pragma once
#include <QPlainTextEdit>

class QAction;
class QMenu;

namespace quintela::gui {

class TSystemListEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TSystemListEdit(QWidget* parent);

    QMenu* ContextMenu() const { return FMenu; }
    // The menu's commands take their enabled state from the list and the clipboard.
    void UpdateMenu();

    QAction* CopyAction() const { return FCopy; }
    QAction* PasteAction() const { return FPaste; }
    QAction* SelectAllAction() const { return FSelectAll; }
    QAction* LoadAction() const { return FLoad; }
    QAction* SaveAction() const { return FSave; }

  signals:
    void FocusLeft();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void CopyAll();
    void PasteAll();
    void LoadFromFile();
    void SaveToFile();

    QMenu* FMenu;
    QAction* FCopy;
    QAction* FPaste;
    QAction* FSelectAll;
    QAction* FLoad;
    QAction* FSave;
};

}  // namespace quintela::gui
