// The program's version text, shown in the window caption.
#include <QString>

namespace quintela::gui {

QString ProgramVersionText() { return QStringLiteral(QUINTELA_VERSION); }

}  // namespace quintela::gui
