#include "update/file_swap.h"

#include <system_error>

#include "core/errors.h"
#include "scenario/text_words.h"
#include "support/atomic_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace fs = std::filesystem;

fs::path StagedCopyPath(const fs::path& target, const std::string& name) { return target / (name + ".~new"); }
fs::path KeptOldPath(const fs::path& target, const std::string& name) { return target / (name + ".~old"); }

namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
    throw EQuintelaError(FormatText(Tx("Не удалось заменить файл \"%s\": %s").c_str(), name.c_str(), reason.c_str()));
}

struct TSwapped {
    std::string Name;
    bool HadOld = false;
};

void Restore(const fs::path& target, const std::vector<TSwapped>& swapped) {
    std::error_code ignored;
    for (auto it = swapped.rbegin(); it != swapped.rend(); ++it) {
        if (it->HadOld)
            fs::rename(KeptOldPath(target, it->Name), target / it->Name, ignored);
        else
            fs::remove(target / it->Name, ignored);
    }
}

void RemoveStaged(const fs::path& target, const std::vector<std::string>& names) {
    std::error_code ignored;
    for (const std::string& name : names) fs::remove(StagedCopyPath(target, name), ignored);
}

}  // namespace

void ReplaceFilesAtomically(const fs::path& source, const std::vector<std::string>& names, const fs::path& target) {
    // Stage every copy first: until all are on the disk nothing in the folder has changed.
    for (const std::string& name : names) {
        const fs::file_status existing = fs::symlink_status(target / name);
        if (fs::exists(existing) && !fs::is_regular_file(existing)) {
            RemoveStaged(target, names);
            Fail(name, Tx("на месте файла находится папка или ссылка"));
        }
        try {
            const fs::path staged = StagedCopyPath(target, name);
            WriteFileAtomically(staged, ReadWholeFile(source / name));
            fs::permissions(staged, fs::status(source / name).permissions());
        } catch (const std::exception& e) {
            RemoveStaged(target, names);
            Fail(name, e.what());
        }
    }
    std::vector<TSwapped> swapped;
    for (const std::string& name : names) {
        std::error_code error;
        const fs::path file = target / name;
        TSwapped step{name, fs::exists(fs::symlink_status(file))};
        // The old file is kept under a second name first and the new one renamed over it, so
        // the name never goes missing, not even if the program dies between the two steps.
        if (step.HadOld) {
            fs::remove(KeptOldPath(target, name), error);
            fs::create_hard_link(file, KeptOldPath(target, name), error);
            if (error) {
                error.clear();
                fs::copy_file(file, KeptOldPath(target, name), fs::copy_options::overwrite_existing, error);
            }
        }
        if (!error) fs::rename(StagedCopyPath(target, name), file, error);
        if (error) {
            const std::string reason = error.message();
            Restore(target, swapped);
            RemoveStaged(target, names);
            Fail(name, reason);
        }
        swapped.push_back(step);
    }
}

}  // namespace quintela
