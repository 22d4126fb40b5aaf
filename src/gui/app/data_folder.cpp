#include "app/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "support/ui_text.h"

namespace quintela::gui {

TDataFolder ChooseDataFolder(const QString& programFolder) {
    if (QFileInfo(programFolder).isWritable()) return {programFolder.toStdString(), false};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return {data.toStdString(), true};
}

QString SeparateDataFolderNotice(const std::filesystem::path& folder) {
    return Ui("Папка программы доступна только для чтения.\n\nАрхив тиражей, ставки, сценарии и "
              "настройки хранятся в папке:\n%1")
        .arg(QString::fromStdString(folder.string()));
}

}  // namespace quintela::gui
