#include "update/program_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "core/errors.h"
#include "scenario/text_words.h"
#include "core/ui_texts.h"

extern char** environ;

namespace quintela {

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                word += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

void RunProgramAndWait(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                       std::chrono::milliseconds limit) {
    if (argv.empty()) throw EQuintelaError(Tx("Пустая командная строка"));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // A program named with a folder is taken from the work folder, not from ours.
    const std::string program =
        argv[0].find('/') == std::string::npos ? argv[0] : (folder / argv[0]).string();
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        throw EQuintelaError(FormatText(Tx("Не удалось запустить \"%s\": %s").c_str(), argv[0].c_str(), std::strerror(started)));

    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) throw EQuintelaError(FormatText(Tx("Ошибка ожидания \"%s\": %s").c_str(), argv[0].c_str(), std::strerror(errno)));
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            throw EQuintelaError(FormatText(
                Tx("Ожидание завершения процесса (файла) \"%s\" прервано в связи с превышением времени ожидания!").c_str(),
                argv[0].c_str()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFSIGNALED(status))
        throw EQuintelaError(FormatText(Tx("Процесс \"%s\" прерван сигналом %d").c_str(), argv[0].c_str(), WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0)
        throw EQuintelaError(FormatText(Tx("Процесс \"%s\" завершился с кодом %d").c_str(), argv[0].c_str(), WEXITSTATUS(status)));
}

}  // namespace quintela
