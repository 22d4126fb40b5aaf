// The menu "Расширенная статистика": the repeats analysis window (AnalyzeRepeats) and the
// sum distribution in the graph window (TotalSumCombs), both over the whole archive.
#pragma once
#include "app/main_part.h"

namespace quintela::gui {

class TExtendedStatsCommands : public TMainPart {
  public:
    static inline const QString MenuCaption = QStringLiteral("Расширенная статистика");

    explicit TExtendedStatsCommands(TPageHost& host) : TMainPart(host) {}

    void CreateActions() override;

  private:
    void AnalyzeRepeats();
    void ShowSumDistribution();
};

}  // namespace quintela::gui
