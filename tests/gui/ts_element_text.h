// The text of a <source> or <translation> element of a translation file. Control characters
// are kept there as <byte value="xd"/> elements; they are put back as the characters.
#pragma once
#include <QString>
#include <QXmlStreamReader>

namespace quintela::gui::test {

inline QString TsElementText(QXmlStreamReader& xml) {
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toUInt(nullptr, 16));
        if (xml.isEndElement() && xml.name() == element) break;
    }
    return text;
}

}  // namespace quintela::gui::test
