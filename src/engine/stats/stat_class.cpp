#include "stats/stat_class.h"

#include <system_error>

#include "stats/custom_stat.h"
#include "stats/method_text.h"

namespace quintela {

std::unique_ptr<TCustomStat> TStatClass::Create(const TStatList& list, int index) const {
    return FFactory(list, index);
}

std::string TStatClass::CodeOf(int index) const { return FormatIndex(FTraits.CodeFormat, index); }

std::string TStatClass::CaptionOf(int index) const {
    return FTraits.CaptionOfIndex ? FTraits.CaptionOfIndex(index) : FormatIndex(FTraits.CaptionFormat, index);
}

std::string TStatClass::HelpLink(int index, const std::filesystem::path& helpFile) const {
    std::error_code ec;
    if (helpFile.empty() || !std::filesystem::exists(helpFile, ec)) return {};
    // 1049 is the Russian language identifier; the help pages exist in Russian only.
    return "ms-its:" + helpFile.string() + "::/Filters_1049_" + FormatIndex(HelpCodeFormat(), index) + ".htm";
}

}  // namespace quintela
