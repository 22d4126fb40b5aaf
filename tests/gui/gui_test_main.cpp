// The GUI tests run offscreen inside one QApplication, with Qt's Russian texts as the
// program has them.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/qt_translations.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    quintela::gui::InstallQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
