#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/dates.h"
#include "core/game.h"

namespace quintela::fuzz {

namespace {

std::filesystem::path MakeScratchDir() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / "quintela-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("cannot make the scratch folder");
    return pattern;
}

}  // namespace

const std::filesystem::path& ScratchDir() {
    // Never destroyed, so the clean-up at exit still has it after the statics are gone.
    static const std::filesystem::path* dir = [] {
        const auto* made = new std::filesystem::path(MakeScratchDir());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchDir(), ec);
        });
        return made;
    }();
    return *dir;
}

std::filesystem::path WriteScratchFile(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = ScratchDir() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write a scratch file");
    return path;
}

const TDrawsArray& SampleDraws() {
    static const TDrawsArray draws = [] {
        TDrawsArray made;
        uint32_t seed = 12345;
        auto next = [&](int bound) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<uint32_t>(bound)) + 1;
        };
        int date = FirstDrawDateNum;
        for (int number = 1; number <= 40; ++number) {
            TDrawRec draw;
            draw.Number = number;
            for (int i = 0; i < NumsInDraw; ++i) {
                bool repeated = true;
                while (repeated) {
                    draw.Nums[i] = static_cast<uint8_t>(next(MaxNumber));
                    repeated = false;
                    for (int j = 0; j < i; ++j) repeated = repeated || draw.Nums[j] == draw.Nums[i];
                }
            }
            for (uint8_t& e : draw.Extras) e = static_cast<uint8_t>(next(MaxExtra));
            SetDrawDateText(draw, DateToDrawText(NumToDate(date)));
            date = IncNumDate(date, 7);
            made.push_back(draw);
        }
        return made;
    }();
    return draws;
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz expectation broken: %s\n", what);
    std::abort();
}

}  // namespace quintela::fuzz
