// The sorting rule of the program's lists: two cell texts compare as numbers when both read as
// numbers (a comma counts as the decimal point), otherwise as texts without regard to case.
#pragma once
#include <QString>

namespace quintela::gui {

// Reads a cell text as a number; "," and "." both count as the decimal point.
bool ReadListNumber(const QString& text, double& value);

// < 0, 0 or > 0 as a sorts before, equal to or after b.
int CompareListTexts(const QString& a, const QString& b);

}  // namespace quintela::gui
