#include "systems/system_play.h"

#include <optional>

#include "core/errors.h"
#include "systems/system_file.h"
#include "systems/system_folder.h"
#include "core/ui_texts.h"

namespace quintela {

TCombsArray PositionsToCombs(const TSystemBlocks& blocks, const TByteArray& numbers) {
    TCombsArray combs(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t j = 0; j < NumsInDraw; ++j) {
            const int position = blocks[i][j];
            if (position < 1 || position > static_cast<int>(numbers.size()))
                throw EQuintelaError(Tx("Позиция ") + std::to_string(position) + Tx(" вне списка из ") +
                                     std::to_string(numbers.size()) + Tx(" чисел."));
            combs[i].Nums[j] = numbers[position - 1];
        }
    }
    return combs;
}

std::string SystemNotFoundText(int numbers) {
    return Tx("Система для ") + std::to_string(numbers) + Tx(" чисел не найдена или не загружена на компьютер!");
}

TSystemForPlay LoadSystemForPlay(const std::filesystem::path& systemsFolder, const TByteArray& numbers,
                                 IUserPort& port) {
    TSystemForPlay result;
    const int count = static_cast<int>(numbers.size());
    const std::optional<std::filesystem::path> file = FindSystemFile(systemsFolder, count);
    if (!file) {
        result.FileName = SystemNotFoundText(count);
        port.ShowMessage(TMessageKind::Error,
                         result.FileName +
                             Tx("\r\rПеред системной игрой необходимо предварительно загрузить системы на Ваш "
                                "компьютер через меню \"Системы\" - \"Загрузить\"."));
        return result;
    }
    result.FileName = file->filename().string();
    try {
        result.Combs = PositionsToCombs(ReadSystemFile(*file, count), numbers);
        result.Success = true;
    } catch (const std::exception& e) {
        result.Combs.clear();
        port.ShowMessage(TMessageKind::Error,
                         FormatFailure(Tx("Ошибка загрузки комбинаций системы!\r\r%s"), e.what()));
    }
    return result;
}

}  // namespace quintela
