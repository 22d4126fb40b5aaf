// The fixed lines of the scenario execution log.
#pragma once

namespace quintela {

// The start, normal end and interruption banners of a run; the rule lines below separate its
// parts.
inline constexpr const char* LogStartLine = "### ЗАПУСК СЦЕНАРИЯ ##########################################################################";
inline constexpr const char* LogEndLine = "### ЗАВЕРШЕНИЕ СЦЕНАРИЯ ######################################################################";
inline constexpr const char* LogStoppedLine = "### ВЫПОЛНЕНИЕ СЦЕНАРИЯ ПРЕРВАНО #############################################################";
inline constexpr const char* LogEqualsLine = "==============================================================================================";
inline constexpr const char* LogDashLine = "----------------------------------------------------------------------------------------------";
// A FormatText format: %.6d pads the offset to six digits, so offset 42 reads 000042.
inline constexpr const char* LogOffsetBanner = "=== Выполнение сценария для смещения %.6d ==================================================";

}  // namespace quintela
