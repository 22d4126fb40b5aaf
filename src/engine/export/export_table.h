// The source a list or grid hands to the spreadsheet export: its columns as the list shows
// them and its rows read one at a time, so a list of millions of rows is never copied whole.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quintela {

// The order of the dialog's alignment list: 0 left, 1 right, 2 centre.
enum class TExportAlign { Left = 0, Right = 1, Center = 2 };

struct TExportColumn {
    std::string Caption;
    int PixelWidth = 64;
    TExportAlign Align = TExportAlign::Left;
};

class TExportTable {
  public:
    virtual ~TExportTable() = default;
    virtual const std::vector<TExportColumn>& Columns() const = 0;
    virtual int64_t RowCount() const = 0;
    // The cell texts of a row as shown; a row may have fewer cells than there are columns.
    virtual std::vector<std::string> RowCells(int64_t row) const = 0;
    virtual bool RowSelected(int64_t row) const = 0;
    virtual int64_t SelectedCount() const = 0;
    virtual bool MultiSelect() const = 0;
};

// A table whose rows come from a function; the selection is a set of row flags.
class TRowsExportTable : public TExportTable {
  public:
    using TCells = std::function<std::vector<std::string>(int64_t row)>;
    TRowsExportTable(std::vector<TExportColumn> columns, int64_t rowCount, TCells cells)
        : FColumns(std::move(columns)), FRowCount(rowCount), FCells(std::move(cells)) {}

    // Flags for the first rows; missing ones are unselected.
    void SetSelection(std::vector<bool> selected, bool multiSelect) {
        FSelected = std::move(selected);
        FMultiSelect = multiSelect;
    }

    const std::vector<TExportColumn>& Columns() const override { return FColumns; }
    int64_t RowCount() const override { return FRowCount; }
    std::vector<std::string> RowCells(int64_t row) const override { return FCells(row); }
    bool RowSelected(int64_t row) const override {
        return row >= 0 && static_cast<size_t>(row) < FSelected.size() && FSelected[static_cast<size_t>(row)];
    }
    int64_t SelectedCount() const override;
    bool MultiSelect() const override { return FMultiSelect; }

  private:
    std::vector<TExportColumn> FColumns;
    int64_t FRowCount;
    TCells FCells;
    std::vector<bool> FSelected;
    bool FMultiSelect = true;
};

// The value of a cell that goes to the sheet as a number: an optional "-", digits and at most
// one decimal mark ("." or ",", with digits on both sides). A text with a leading zero before
// another digit ("05") stays text so it keeps its look, and so does anything longer than 15
// digits, which a spreadsheet number cannot hold exactly. Everything else is text; a text
// beginning with "=", "+", "-" or "@" is therefore never taken for a formula.
std::optional<double> ExportCellNumber(const std::string& text);

}  // namespace quintela
