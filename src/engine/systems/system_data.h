// The record of one system as the system dialog shows and edits it, and the checks its OK
// button makes before the record is taken.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quintela {

struct TSystemData {
    int32_t Id = 0;   // catalog id; kept as given
    int Numbers = 0;  // N, the count of numbers the positions point into
    int Block = 0;    // block (guarantee) size
    int32_t Combinations = 0;
    std::string Title;
    std::string Author;
    std::string AuthorMail;  // kept as given
    std::string Description;
    int64_t Created = 0;  // seconds since 1970 (UTC); 0: none
    int32_t Downloads = 0;
    int64_t LastDownload = 0;  // as Created
    std::string Link;
    std::string ListText;  // one combination a line
};

// The fields the checks name, so that the dialog can move the focus to the one refused.
enum class TSystemDataField { Title, Numbers, Block, Author, Description, List };

struct TSystemDataFailure {
    TSystemDataField Field;
    std::string Message;
};

inline constexpr int MinDialogSystemNumbers = 6;
inline constexpr int MaxSystemBlock = 4;

// The first refused field, in the order title, numbers (6..50), block (0..4), author,
// description, list; a text of blanks only counts as not given.
std::optional<TSystemDataFailure> CheckSystemData(const TSystemData& data);

}  // namespace quintela
