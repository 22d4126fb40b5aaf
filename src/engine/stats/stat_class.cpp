/*
 * Out-of-line parts of the statistic class descriptor: object creation through the stored factory,
 * the code and captions from the traits' formats, and the help link. A caption uses the traits'
 * CaptionOfIndex when one is set and otherwise formats the index into the format. The shown
 * caption does the same with the format translated through Tx first.
 */
#include "stats/stat_class.h"

#include <system_error>

#include "stats/custom_stat.h"
#include "stats/method_text.h"
#include "core/ui_texts.h"

namespace quintela {

std::unique_ptr<TCustomStat> TStatClass::Create(const TStatList& list, int index) const {
    return FFactory(list, index);
}

std::string TStatClass::CodeOf(int index) const { return FormatIndex(FTraits.CodeFormat, index); }

namespace {

std::string CaptionFrom(const TStatTraits& traits, const std::string& format, int index) {
    return traits.CaptionOfIndex ? traits.CaptionOfIndex(format, index) : FormatIndex(format, index);
}

}  // namespace

std::string TStatClass::CaptionOf(int index) const { return CaptionFrom(FTraits, FTraits.CaptionFormat, index); }

std::string TStatClass::ShownCaptionOf(int index) const { return CaptionFrom(FTraits, Tx(FTraits.CaptionFormat), index); }

std::string TStatClass::HelpLink(int index, const std::filesystem::path& helpFile) const {
    std::error_code ec;
    // With the error_code overload a failing check sets ec and gives false, so a missing or
    // unreadable file yields an empty link instead of an exception.
    if (helpFile.empty() || !std::filesystem::exists(helpFile, ec)) return {};
    // 1049 is the Russian language identifier; the help pages exist in Russian only.
    return "ms-its:" + helpFile.string() + "::/Filters_1049_" + FormatIndex(HelpCodeFormat(), index) + ".htm";
}

}  // namespace quintela
