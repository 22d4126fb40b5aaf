// Pictures for a look by eye: taken only when the variable QUINTELA_SCREENSHOTS names a
// folder, and written there as PNG files.
#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace quintela::gui::test {

inline QString ShotFolder() { return qEnvironmentVariable("QUINTELA_SCREENSHOTS"); }

inline void SaveShot(QWidget& widget, const QString& name) {
    // Layouts and charts settle in a few posted steps.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QString path = QDir(ShotFolder()).filePath(name + ".png");
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

// A dialog shown for its picture and hidden again.
inline void ShootDialog(QDialog& dialog, const QString& name) {
    dialog.show();
    SaveShot(dialog, name);
    dialog.hide();
}

}  // namespace quintela::gui::test
