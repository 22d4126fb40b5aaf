/*
 * Lays out norm files byte by byte for the tests and looks entries up in the statistics registry
 * by code.
 */
#include "norms_fixture.h"

namespace quintela::test {

namespace {

// Emits the lowest `bytes` bytes of value, least significant first; any byte beyond the value's
// width comes out as zero.
void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Each record is 12 bytes: the key in 2, six zero bytes, then the count in 4. A 12-byte trailer of
// fmin, fmax and a zero field follows. Negative numbers go through uint32_t, so -5 is written as
// its two's-complement bits.
std::string NormFileBytes(const std::vector<std::pair<uint16_t, int32_t>>& records, int32_t fmin,
                          int32_t fmax) {
    std::string out;
    for (const auto& [p1, count] : records) {
        PutLittleEndian(out, p1, 2);
        PutLittleEndian(out, 0, 6);
        PutLittleEndian(out, static_cast<uint32_t>(count), 4);
    }
    PutLittleEndian(out, static_cast<uint32_t>(fmin), 4);
    PutLittleEndian(out, static_cast<uint32_t>(fmax), 4);
    PutLittleEndian(out, 0, 4);
    return out;
}

int NormsTest::Entry(const std::string& code) {
    const int entry = Engine.Stats().FindByCode(code);
    // An unknown code fails the test but still returns the negative index to the caller.
    EXPECT_GE(entry, 0) << code;
    return entry;
}

std::vector<std::string> NormsTest::NormCodes() {
    std::vector<std::string> codes;
    for (int i = 0; i < Engine.Stats().Count(); ++i)
        if (Engine.Stats().HasNorm(i)) codes.push_back(Engine.Stats().Code(i));
    return codes;
}

void NormsTest::PlaceOldFilesExcept(const std::set<std::string>& codes) {
    std::filesystem::create_directories(Norms().Folder());
    for (const std::string& code : NormCodes())
        if (!codes.count(code)) WriteFileBytes(File(code), OldNormFile);
}

std::set<std::string> NormsTest::RebuiltCodes() {
    std::set<std::string> rebuilt;
    for (const std::string& code : NormCodes())
        if (std::filesystem::exists(File(code)) && ReadFileBytes(File(code)) != OldNormFile)
            rebuilt.insert(code);
    return rebuilt;
}

// A set, so repeated entries collapse and the order of the report is not checked.
std::set<std::string> NormsTest::CodesOf(const std::vector<TBuiltNormFile>& built) {
    std::set<std::string> codes;
    for (const TBuiltNormFile& file : built) codes.insert(Engine.Stats().Code(file.Entry));
    return codes;
}

}  // namespace quintela::test
