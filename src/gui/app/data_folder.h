// Where the program keeps its files: its own folder, as a portable program does, or, when
// that folder is read-only (an installed package), the user's data folder.
#pragma once
#include <QString>
#include <filesystem>

namespace quintela::gui {

struct TDataFolder {
    std::filesystem::path Path;
    bool Separate = false;  // not the program's own folder
};

TDataFolder ChooseDataFolder(const QString& programFolder);

// The notice shown once, when a separate data folder was first made.
QString SeparateDataFolderNotice(const std::filesystem::path& folder);

}  // namespace quintela::gui
