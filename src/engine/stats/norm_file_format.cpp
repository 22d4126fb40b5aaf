/*
 * Writes and reads the norm file byte layout. EncodeNormFile writes rows as they come, then a
 * trailer from StatRowsTotals. DecodeNormFile rebuilds the distribution and rejects any file it
 * could not have written by recomputing the trailer. CheckNormKeys is a separate pass against what
 * the method can produce. NormDistributionOf builds the decoded form straight from rows without
 * going through bytes.
 */
#include "stats/norm_file_format.h"
#include "core/ui_texts.h"

#include <algorithm>
#include <cstdint>

namespace quintela {

namespace {

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// The cast to unsigned keeps the two's-complement bytes, so -2 is written FE FF FF FF.
void PutI32(std::string& out, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

uint16_t GetU16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

int32_t GetI32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // The loop reads from byte at+3 down, so the first byte ends up in the low bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

}  // namespace

std::string EncodeNormFile(const TStatDrawArray& rows) {
    const TStatTotals totals = StatRowsTotals(rows);
    std::string out;
    // The extra record is room for the trailer.
    out.reserve((rows.size() + 1) * NormRecordSize);
    for (const TStatDraw& row : rows) {
        PutU16(out, row.Key.P1);
        PutU16(out, row.Key.P2);
        PutU16(out, row.Key.P3);
        PutU16(out, row.Key.P4);
        PutI32(out, row.Count);
    }
    PutI32(out, totals.MinCount);
    PutI32(out, totals.MaxCount);
    PutI32(out, 0);
    return out;
}

TNormDistribution DecodeNormFile(std::string_view bytes) {
    // The trailer alone makes at least one record. So 12 bytes is an empty distribution, while 30
    // bytes is rejected.
    if (bytes.size() < NormRecordSize || bytes.size() % NormRecordSize != 0)
        throw ENormFileDamaged(Tx("Неверный размер файла: ") + std::to_string(bytes.size()) + Tx(" байт"));
    const size_t trailer = bytes.size() - NormRecordSize;
    TNormDistribution norm;
    norm.Records.reserve(trailer / NormRecordSize);
    // Its defaults are 2147483647 and 0, so a file with no records must carry exactly those in its
    // trailer.
    TNormDistribution expected;  // the trailer a build would have written for these records
    for (size_t at = 0; at < trailer; at += NormRecordSize) {
        const TNormRecord record{
            TStatKey{GetU16(bytes, at), GetU16(bytes, at + 2), GetU16(bytes, at + 4), GetU16(bytes, at + 6)},
            GetI32(bytes, at + 8)};
        const std::string where = Tx("запись ") + std::to_string(at / NormRecordSize + 1);
        // Strict order by operator< also rejects a repeated key.
        if (!norm.Records.empty() && !(norm.Records.back().Key < record.Key))
            throw ENormFileDamaged(Tx("Ключи не по возрастанию: ") + where);
        if (record.Count < 1) throw ENormFileDamaged(Tx("Недопустимое число комбинаций: ") + where);
        expected.FMin = std::min(expected.FMin, record.Count);
        expected.FMax = std::max(expected.FMax, record.Count);
        norm.Records.push_back(record);
    }
    norm.FMin = GetI32(bytes, trailer);
    norm.FMax = GetI32(bytes, trailer + 4);
    // The third trailer word must be zero.
    if (norm.FMin != expected.FMin || norm.FMax != expected.FMax || GetI32(bytes, trailer + 8) != 0)
        throw ENormFileDamaged(Tx("Итоговая запись не соответствует данным файла"));
    return norm;
}

void CheckNormKeys(const TNormDistribution& norm, const std::function<bool(const TStatKey&)>& canHave) {
    for (size_t i = 0; i < norm.Records.size(); ++i)
        if (!canHave(norm.Records[i].Key))
            throw ENormFileDamaged(Tx("Значение, которого у метода нет: запись ") + std::to_string(i + 1));
}

TNormDistribution NormDistributionOf(const TStatDrawArray& rows) {
    const TStatTotals totals = StatRowsTotals(rows);
    TNormDistribution norm;
    norm.FMin = totals.MinCount;
    norm.FMax = totals.MaxCount;
    norm.Records.reserve(rows.size());
    // Rows are copied in their given order with no sorting or checks.
    for (const TStatDraw& row : rows) norm.Records.push_back({row.Key, row.Count});
    return norm;
}

}  // namespace quintela
