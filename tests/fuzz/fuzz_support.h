// Pieces shared by the fuzz targets: the input as text, a scratch folder for the targets
// that go through real files, and the objects the engine's file classes report through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/records.h"
#include "support/busy_counter.h"
#include "support/user_port.h"

namespace quintela::fuzz {

inline std::string_view InputText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, made on first use and removed at exit; on /dev/shm when there
// is one, since some targets write and read a file per input.
const std::filesystem::path& ScratchDir();
// Replaces the scratch file of that name by the bytes; returns its path.
std::filesystem::path WriteScratchFile(const std::string& name, std::string_view bytes);

// A port that says nothing, and a busy counter over it.
struct TQuietPort {
    IUserPort* Port = &SilentUserPort();
    TBusyCounter Busy{Port};
};

// A fixed archive of 40 real draws, oldest first, for the targets that run statistics.
const TDrawsArray& SampleDraws();

// A broken expectation: prints what and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* what);

}  // namespace quintela::fuzz
