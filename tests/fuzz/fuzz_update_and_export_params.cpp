// Two INI texts from outside: the published update configuration (its record, the plain-name
// check and the lists it names) and an export parameter file (.exp) read into the field
// list of a small table. Neither may crash or leave a field the table does not have.
#include "core/errors.h"
#include "export/export_fields.h"
#include "export/export_table.h"
#include "fuzz_support.h"
#include "settings/ini_file.h"
#include "update/program_run.h"
#include "update/update_record.h"
#include "update/update_signature.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

void ReadUpdateConfig(const std::filesystem::path& file, std::string_view bytes) {
    TIniFile config(file);
    try {
        config.Load();
    } catch (const EQuintelaError&) {
        return;
    }
    for (const std::string& section : config.Sections()) {
        const TUpdateRecord record = ReadUpdateRecord(config, section, "1.0.0.1");
        UpdateAvailable("1.0.0.1", record);
        CheckUpdateFileNames(record);
        for (const TUpdateFileLists* lists : {&record.Global, &record.Program})
            for (const std::string* list : {&lists->ExecBefore, &lists->ExecAfter})
                for (const std::string& line : SplitUpdateList(*list)) SplitCommandLine(line);
        SignatureHolds(bytes, record.Signature, record.ChecksumCRC32);
    }
    Crc32Text(bytes);
}

void ReadExportParams(const std::filesystem::path& file) {
    std::vector<TExportColumn> columns(3);
    columns[0].Caption = "Тираж";
    columns[1].Caption = "1";
    columns[2].Caption = "Дата тиража";
    const TRowsExportTable table(columns, 2, [](int64_t) { return std::vector<std::string>{"1", "2", "3"}; });
    TExportParams params = PrepareExportParams(table, ListExportRequest("Архив тиражей"));
    try {
        LoadExportParamFile(file, ExportSectionName("TFormMain", "lvDraws"), params);
    } catch (const EQuintelaError&) {
        return;
    }
    if (params.Fields.size() != columns.size()) Fail("the export fields changed in number");
    for (const TExportField& field : params.Fields)
        if (field.Column < 0 || field.Column >= static_cast<int>(columns.size())) Fail("a field names no column");
    for (const TExportField& field : IncludedFields(params.Fields)) ExportColumnWidth(field.Width);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = InputText(data, size);
    ReadUpdateConfig(WriteScratchFile("SelfUpdates.inf", bytes), bytes);
    ReadExportParams(WriteScratchFile("params.exp", bytes));
    return 0;
}
