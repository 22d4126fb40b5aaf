// The window "Количество повторов в зависимости от тиража": the depth (edDrawsLen) and the
// look-back (edDeep), the button "Рассчитать", the list of the repeats analysis (lvList) and
// its chart (crtGraph). It computes when it opens, on the button and on Enter in a spin; its
// values, chart height, column widths and placement live in its own layout section.
#pragma once
#include <QDialog>
#include <functional>

#include "core/colors.h"
#include "support/ui_text.h"
#include "views/repeats_analysis.h"

class QPushButton;
class QSpinBox;
class QSplitter;
class QTreeWidget;

namespace quintela {
class TBusyCounter;
class IUserPort;
class TLayoutFile;
}  // namespace quintela

namespace quintela::gui {

class TGraphChartView;

class TRepeatsWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* LayoutSection = "TFormRepeats";
    static constexpr const char* Caption =
        QT_TRANSLATE_NOOP("Quintela", "Количество повторов в зависимости от тиража");

    // layout none: nothing is kept.
    TRepeatsWindow(QWidget* parent, const TDrawsArray& draws, TBusyCounter& busy, IUserPort& port,
                   TLayoutFile* layout);
    ~TRepeatsWindow() override;

    // Restores the kept values, computes, and runs the window modally.
    int ShowModal();
    void Calculate();

    QSpinBox* LengthEdit() const { return FLength; }
    QSpinBox* DeepEdit() const { return FDeep; }
    QPushButton* CalcButton() const { return FCalc; }
    QTreeWidget* List() const { return FList; }
    TGraphChartView* Chart() const { return FChart; }

  protected:
    void done(int result) override;

  private:
    void RestoreLayout();
    void SaveLayout();
    void SpinEntered(QSpinBox& spin);

    const TDrawsArray& FDraws;
    TBusyCounter& FBusy;
    IUserPort& FPort;
    TLayoutFile* FLayout;
    std::function<TRgb()> FRandomColour;
    QSpinBox* FLength;
    QSpinBox* FDeep;
    QPushButton* FCalc;
    QTreeWidget* FList;
    TGraphChartView* FChart;
    QSplitter* FSplitter;
};

}  // namespace quintela::gui
