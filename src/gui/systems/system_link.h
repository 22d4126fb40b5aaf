// The author's link of a system is text from the catalog: only a web address is handed to the
// browser, never a local file or another program's scheme.
#pragma once
#include <QString>
#include <QUrl>
#include <optional>

#include "support/ui_text.h"

namespace quintela::gui {

// The address to open: an http or https URL with a host; nothing for any other text.
std::optional<QUrl> WebLink(const QString& text);

// Shown through Ui().
inline constexpr const char* LinkRefusedText = QT_TRANSLATE_NOOP(
    "Quintela",
    "Ссылка не открыта: открыть можно только адрес веб-страницы, начинающийся с http:// или https://");

}  // namespace quintela::gui
