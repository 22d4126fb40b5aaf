// Texts of the interface. They are written in Russian in the code and replaced by the texts of
// the language module when one is loaded. All of them share one context, so that a text is
// translated once wherever it appears.
#pragma once
#include <QCoreApplication>
#include <QString>

namespace quintela::gui {

inline constexpr const char* UiContext = "Quintela";

inline QString Ui(const char* text) { return QCoreApplication::translate(UiContext, text); }

}  // namespace quintela::gui
