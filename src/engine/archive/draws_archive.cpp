/*
 * Keeps the draw records in memory in file order and moves them to and from the draws file as raw
 * little-endian records. Index checks go through CheckIndex. The list commands save the file after
 * each change and then ask the views to recalculate through OnRecalculateViews, unless a hold is
 * active. RefreshDrawsList recomputes the hidden-number set and the status panels that WritePanels
 * stores. List rows and cell colours are read through back indexes, so row 0 is the newest draw.
 * The dialog helpers turn a record into text and parse typed text back into a record.
 */
#include "archive/draws_archive.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "core/dates.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "core/matrix_geometry.h"
#include "core/text_forms.h"
#include "support/atomic_file.h"
#include "core/ui_texts.h"

namespace quintela {

// The file bytes are copied straight into TDrawRec, so the build stops on big-endian targets,
// where multibyte fields would read wrongly.
static_assert(std::endian::native == std::endian::little, "the draws file holds little-endian records");

const std::array<const char*, DrawsListColumns> DrawsListCaptions = {TX_NOOP("Тираж"), "1",  "2",  "3", "4",
                                                                     "5",     "E1", "E2", "S", TX_NOOP("Дата тиража")};

namespace {

constexpr int FirstNumberColumn = 1;

std::string FormatMessage(const std::string& resource, const std::string& detail) {
    return FormatFailure(resource, detail);
}

}  // namespace

TDrawsArchive::TDrawsArchive(std::filesystem::path drawsFile, TBusyCounter& busy, IUserPort*& port)
    : FFilePath(std::move(drawsFile)), FBusy(busy), FPort(port) {
    // Fills the panels before any load; with no draws they show count 0 and next draw 1, and the
    // hidden text is empty.
    WritePanels();
}

void TDrawsArchive::WritePanels() {
    FPanels = {Tx("Архив тиражей: ") + std::to_string(Count()),
               Tx("Следующий тираж: ") + std::to_string(NextDrawNumber(FDrawsOffset)),
               HiddenDrawText(FDrawsOffset)};
}

void TDrawsArchive::CheckIndex(int archiveIndex) const {
    if (archiveIndex < 0 || archiveIndex > High())
        throw EQuintelaError(Tx("Запись со индексом ") + std::to_string(archiveIndex) +
                             Tx(" в файле данных не найдена!"));
}

const TDrawRec& TDrawsArchive::At(int archiveIndex) const {
    CheckIndex(archiveIndex);
    return FDraws[archiveIndex];
}

TDrawRec TDrawsArchive::ReadDraw(int archiveIndex) const {
    TDrawRec draw = At(archiveIndex);
    // Only the returned copy is sorted; the stored record keeps its drawn order.
    if (FSortedDraws) SortDrawNumbers(draw);
    return draw;
}

void TDrawsArchive::RecalculateViews(bool force) {
    // While held this does nothing; the caller has to ask again after releasing.
    if (OnRecalculateViews && FViewsHeld == 0) OnRecalculateViews(force);
}

void TDrawsArchive::SetDrawsOffset(int value) {
    value = std::max(value, 0);
    // An unchanged value causes no refresh; e.g. -3 while the offset is 0 becomes 0 and returns
    // here.
    if (value == FDrawsOffset) return;
    FDrawsOffset = value;
    RefreshDrawsList(false);
    RecalculateViews(false);
}

// ---- the draws file ------------------------------------------------------------------

bool TDrawsArchive::LoadDrawsFile() {
    std::error_code ec;
    // A missing file, or one whose existence cannot be checked, leaves the records as they are and
    // counts as success.
    if (!std::filesystem::exists(FFilePath, ec)) return true;
    bool ok = true;
    {
        TBusyScope busy(FBusy, Port(), Tx("Загрузка файла тиражей..."));
        try {
            const std::string bytes = ReadWholeFile(FFilePath);
            // Only whole records are copied; e.g. a file of 3 records plus 5 bytes keeps the 3
            // records and then reports 5 bytes.
            const size_t whole = bytes.size() / sizeof(TDrawRec);
            FDraws.resize(whole);
            if (whole > 0) std::memcpy(FDraws.data(), bytes.data(), whole * sizeof(TDrawRec));
            if (bytes.size() % sizeof(TDrawRec) != 0)
                throw EQuintelaError(Tx("Чтение за концом файла: неполная запись в ") +
                                     std::to_string(bytes.size() % sizeof(TDrawRec)) + Tx(" байт"));
        } catch (const std::exception& e) {
            ok = false;
            Port().ShowMessage(TMessageKind::Error,
                               FormatMessage(Tx("Ошибка чтения файла тиражей!\r\r%s"), e.what()));
        }
        // Runs even after a failure, unforced, so the list follows whatever was kept.
        RefreshDrawsList(false);
    }
    return ok;
}

bool TDrawsArchive::SaveDrawsFile() {
    bool ok = true;
    {
        TBusyScope busy(FBusy, Port(), Tx("Сохранение файла тиражей..."));
        try {
            // An empty archive writes a zero-length file.
            WriteFileAtomically(FFilePath, std::string_view(reinterpret_cast<const char*>(FDraws.data()),
                                                            FDraws.size() * sizeof(TDrawRec)));
        } catch (const std::exception& e) {
            ok = false;
            Port().ShowMessage(TMessageKind::Error,
                               FormatMessage(Tx("Ошибка записи в файл тиражей!\r\r%s"), e.what()));
        }
        // Forced, so the list resets its row count even when the count did not change.
        RefreshDrawsList(true);
    }
    return ok;
}

// ---- changes ---------------------------------------------------------------------------

void TDrawsArchive::DeleteDrawAt(int archiveIndex) {
    CheckIndex(archiveIndex);
    FDraws.erase(FDraws.begin() + archiveIndex);
}

void TDrawsArchive::ClearDraws() { FDraws.clear(); }

void TDrawsArchive::AppendDraw(const TDrawRec& draw) {
    FDraws.push_back(draw);
    // Every stored copy has zeroed Reserved bytes, so the file never carries the caller's
    // leftovers in that field.
    std::memset(FDraws.back().Reserved, 0, sizeof draw.Reserved);
}

void TDrawsArchive::ReplaceDrawAt(int archiveIndex, const TDrawRec& draw) {
    CheckIndex(archiveIndex);
    FDraws[archiveIndex] = draw;
    std::memset(FDraws[archiveIndex].Reserved, 0, sizeof draw.Reserved);
}

// ---- look-ups ---------------------------------------------------------------------------

TCombRec TDrawsArchive::DrawCombAt(int backIndex) const {
    const int index = BackToArchiveIndex(backIndex);
    // Any back index on an empty archive also lands here and yields the value-initialised record.
    if (index < 0 || index > High()) return {};
    return DrawToComb(FDraws[index]);
}

int64_t TDrawsArchive::NextDrawNumber(int backIndex) const {
    if (Empty()) return 1;
    const int index = BackToArchiveIndex(backIndex);
    if (index < 0 || index > High()) return -1;
    // Widened before adding 1, so a stored number at the 32-bit maximum does not wrap.
    return int64_t{FDraws[index].Number} + 1;
}

std::string TDrawsArchive::HiddenDrawText(int backIndex) const {
    // For back index b the hidden draw is the next newer one, at archive index High()-b+1; e.g.
    // Count 10 and b 2 give index 8. b 0 has no newer draw.
    if (backIndex <= 0 || backIndex >= Count()) return {};
    return CombToText(DrawToComb(FDraws[High() - backIndex + 1]));
}

int TDrawsArchive::DrawDateNumAt(int backIndex, int days) const {
    const int index = BackToArchiveIndex(backIndex);
    // An empty archive or an index outside it gives FirstDrawDateNum instead of a date.
    if (Empty() || index < 0 || index > High()) return FirstDrawDateNum;
    return IncNumDate(DateToNum(DrawTextToDate(DrawDateText(FDraws[index]))), days);
}

int TDrawsArchive::FindDrawIndex(int number) const {
    if (Empty()) return -1;
    const int high = High();
    const int first = FDraws.front().Number;
    const int last = FDraws.back().Number;
    // Checking both ends first also settles a one-draw archive without the guess.
    if (number == first) return 0;
    if (number == last) return high;

    // Interpolation guess, then a walk towards the number; rounding is to the nearest even
    // integer on a tie, like the guess always was.
    int guess = high;
    const long double span = static_cast<long double>(last) - first + 1;
    if (span != 0) {
        // E.g. numbers 1..10 with no gaps: number 4 gives 10*3/10 = 3, and index 3 holds draw 4.
        const long double g = std::nearbyint(static_cast<long double>(Count()) *
                                             (static_cast<long double>(number) - first) / span);
        // A guess outside 0..high, such as for a number below the first or above the last, falls
        // back to high.
        if (g >= 0 && g <= high) guess = static_cast<int>(g);
    }
    if (FDraws[guess].Number == number) return guess;
    // Walks from the guess towards the number, assuming ascending numbers.
    const int step = number > FDraws[guess].Number ? 1 : -1;
    for (int i = guess + step; i >= 0 && i <= high; i += step)
        if (FDraws[i].Number == number) return i;
    // A full scan from the newest catches numbers the directed walk passed, e.g. in an archive
    // that is not in ascending number order.
    for (int i = high; i >= 0; --i)
        if (FDraws[i].Number == number) return i;
    return -1;
}

// ---- the draws list -----------------------------------------------------------------------

void TDrawsArchive::RefreshDrawsList(bool force) {
    // The row count changes only when forced or when the archive size differs from what the list
    // was last given.
    const bool resized = force || FListRowCount != Count();
    if (resized) FListRowCount = Count();
    FHiddenNumbers.reset();
    // Offset 0 hides nothing, so the set stays empty.
    if (FDrawsOffset > 0 && FDrawsOffset < Count())
        for (uint8_t n : FDraws[High() - FDrawsOffset + 1].Nums) FHiddenNumbers.set(n);
    WritePanels();
    if (OnListRefreshed) OnListRefreshed(resized);
}

std::array<std::string, DrawsListColumns> TDrawsArchive::RowCells(int row) const {
    // The row is a back index; a row outside the archive throws through At.
    const TDrawRec draw = ReadDraw(BackToArchiveIndex(row));
    std::array<std::string, DrawsListColumns> cells;
    cells[0] = std::to_string(draw.Number);
    int sum = 0;
    for (int i = 0; i < NumsInDraw; ++i) {
        cells[FirstNumberColumn + i] = std::to_string(draw.Nums[i]);
        sum += draw.Nums[i];
    }
    // Columns 6 to 9 follow the five number columns at 1 to 5: the two extras, the sum, then the
    // date.
    cells[6] = std::to_string(draw.Extras[0]);
    cells[7] = std::to_string(draw.Extras[1]);
    cells[8] = std::to_string(sum);
    cells[9] = DrawDateText(draw);
    return cells;
}

std::optional<TRgb> TDrawsArchive::CellColor(int row, int column, int channelSize) const {
    const bool current = row == FDrawsOffset;
    // With colouring off, only the current draw's row is highlighted; every other cell keeps the
    // default background.
    if (!FColorDraws) return current ? std::optional<TRgb>(RgbCurrentDraw) : std::nullopt;
    if (column >= FirstNumberColumn && column < FirstNumberColumn + NumsInDraw) {
        const TDrawRec draw = ReadDraw(BackToArchiveIndex(row));
        return ChannelColor(draw.Nums[column - FirstNumberColumn], channelSize);
    }
    return current ? RgbCurrentDraw : RgbWhite;
}

// ---- commands --------------------------------------------------------------------------

std::string TDrawsArchive::DeleteQuestion(int selectedCount) {
    // One row gets the short question; any other count is spelled out in it.
    if (selectedCount == 1) return Tx("Удалить выделенную запись?");
    return Tx("Удалить все выделенные записи (всего будет удалено ") + std::to_string(selectedCount) +
           Tx(" записи(ей))?");
}

void TDrawsArchive::DeleteDrawsOfRows(std::vector<int> rows) {
    TBusyScope busy(FBusy, Port(), Tx("Удаление выделенных тиражей...."));
    // Numbers are read first: deleting shifts the rows below.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    std::vector<int> numbers;
    // Numbers are read through the rows before anything is erased. Each deletion then looks its
    // number up again, because earlier erasures shift the archive indexes.
    for (int row : rows) numbers.push_back(At(BackToArchiveIndex(row)).Number);
    for (int number : numbers) DeleteDrawAt(FindDrawIndex(number));
    RefreshDrawsList(false);
    // The save result is not checked here; a failure was already shown by SaveDrawsFile.
    SaveDrawsFile();
    RecalculateViews(false);
}

void TDrawsArchive::AddDraw(const TDrawRec& draw) {
    // The check comes before the append, so an out-of-range number leaves the archive and the file
    // unchanged.
    CheckDrawNumber(draw.Number);
    AppendDraw(draw);
    SaveDrawsFile();
    RecalculateViews(false);
}

void TDrawsArchive::EditDrawOfRow(int row, const TDrawRec& draw) {
    // Unlike AddDraw, the new number is not range-checked here.
    ReplaceDrawAt(BackToArchiveIndex(row), draw);
    SaveDrawsFile();
    RecalculateViews(false);
}

TDrawRec TDrawsArchive::NewDrawTemplate() const {
    // An empty archive gives 1. The 64-bit value lets a newest draw at the 32-bit maximum be
    // rejected instead of wrapping.
    const int64_t number = NextDrawNumber(0);
    CheckDrawNumber(number);
    TDrawRec draw;
    draw.Number = static_cast<int32_t>(number);
    return draw;
}

std::string DrawNumberRangeMessage(int64_t number) {
    return Tx("Номер тиража ") + std::to_string(number) + Tx(" вне допустимых пределов (1..") +
           std::to_string(MaxDrawNumber) + ").";
}

void CheckDrawNumber(int64_t number) {
    if (number < 1 || number > MaxDrawNumber) throw EQuintelaError(DrawNumberRangeMessage(number));
}

// ---- the draw dialog -------------------------------------------------------------------

std::string DrawDialogText(const TDrawRec& draw) {
    std::string text = CombToText(DrawToComb(draw));
    // The extras follow the main numbers, each after a ";".
    for (uint8_t e : draw.Extras) text += ";" + std::to_string(e);
    return text;
}

std::optional<TDate> DrawDialogDate(const TDrawRec& draw) {
    const std::string text = DrawDateText(draw);
    // A record without date text opens the pickers with no date.
    if (text.empty()) return std::nullopt;
    return DrawTextToDate(text);
}

TDrawRec ParseDrawDialogText(int number, const std::string& text, const TDate& date) {
    // Built once and thrown by copy at each failed check.
    const EQuintelaError invalid(Tx("Введена некорректная комбинация!"));
    // Split at every "," and ";" keeping empty words, so "1;;2" counts three words.
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ',' || c == ';')
            words.emplace_back();
        else
            words.back() += c;
    }
    // E.g. "1,2,3,4,5,6" has six words and is rejected.
    if (words.size() != NumsInDraw + ExtrasInDraw) throw invalid;
    TDrawRec draw;
    draw.Number = number;
    for (int i = 0; i < NumsInDraw; ++i) {
        // A word that parses to 0 fails the range check below.
        const int value = ParseIntOrZero(words[i]);
        if (value < 1 || value > MaxNumber) throw invalid;
        // Only the main numbers must differ from each other; the extras may repeat each other or a
        // main number.
        for (int j = 0; j < i; ++j)
            if (draw.Nums[j] == value) throw invalid;
        draw.Nums[i] = static_cast<uint8_t>(value);
    }
    for (int i = 0; i < ExtrasInDraw; ++i) {
        const int value = ParseIntOrZero(words[NumsInDraw + i]);
        if (value < 1 || value > MaxExtra) throw invalid;
        draw.Extras[i] = static_cast<uint8_t>(value);
    }
    // Only the day of the picked date is stored.
    SetDrawDateText(draw, DateToDrawText(date));
    return draw;
}

}  // namespace quintela
