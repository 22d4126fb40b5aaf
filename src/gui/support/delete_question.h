// The delete question of the lists: "Предупреждение", default No, "Удалить выделенную
// запись?" for one record and the count form for more.
#pragma once
#include <cstdint>

class QWidget;

namespace quintela::gui {

bool AskDeleteRecords(QWidget* parent, int64_t count);

}  // namespace quintela::gui
