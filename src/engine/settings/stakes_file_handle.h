// The stakes file Quintela_5r50.lsk stays open, exclusively locked, for the whole run: the
// lock is what keeps a second copy of the program (or of the command-line tool) from working
// in the same folder at the same time.
#pragma once
#include <filesystem>
#include <string>

namespace quintela {

// The message shown when the lock cannot be had, naming the cause; the program then ends.
std::string ExclusiveAccessMessage(const std::string& cause);

class TStakesFileHandle {
  public:
    TStakesFileHandle() = default;
    ~TStakesFileHandle();
    TStakesFileHandle(const TStakesFileHandle&) = delete;
    TStakesFileHandle& operator=(const TStakesFileHandle&) = delete;

    // Opens the file for reading and writing (creating it when absent), takes an exclusive
    // lock without waiting and makes sure its folder takes new files. Throws
    // EQuintelaError(ExclusiveAccessMessage) naming the file or folder and the system's reason
    // when any of it fails; the reason is also kept in LastSystemError().
    void Open(const std::filesystem::path& path);
    void Close();
    // Takes over an open, already locked descriptor of a file that was just renamed over
    // Path(): the lock passes from the old file to the new one without a moment unlocked.
    void AdoptReplacement(int descriptor);
    bool IsOpen() const { return FDescriptor >= 0; }
    // The open descriptor, for reading and writing the stakes records in place. A rewrite
    // locks its new file before renaming it over this one and hands it to AdoptReplacement.
    int Descriptor() const { return FDescriptor; }
    const std::filesystem::path& Path() const { return FPath; }
    const std::string& LastSystemError() const { return FLastSystemError; }

  private:
    int FDescriptor = -1;
    std::filesystem::path FPath;
    std::string FLastSystemError;
};

}  // namespace quintela
