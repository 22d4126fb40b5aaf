// Conversions between the engine's plain types (UTF-8 strings, RGB values) and Qt's.
#pragma once
#include <QColor>
#include <QString>
#include <string>

#include "core/colors.h"

namespace quintela::gui {

inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQ(const QString& text) { return text.toStdString(); }
inline QColor ToQColor(TRgb rgb) { return QColor(rgb.R, rgb.G, rgb.B); }

// The engine's message texts use "\r" as a line break (the resource texts end in "!\r\r%s").
inline QString MessageText(const std::string& text) {
    QString out = ToQ(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

}  // namespace quintela::gui
