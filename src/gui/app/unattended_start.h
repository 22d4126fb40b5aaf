// The start-up modes that end the program by themselves (loadonly, fullrecreate,
// fullrefresh). They need no user, so they also run where there is no display: there the
// offscreen platform is taken, and message boxes are collected and written to stderr at the
// end instead of waiting for a click that never comes.
#pragma once
#include <filesystem>
#include <ostream>

#include "settings/command_line.h"

namespace quintela::gui {

bool IsUnattendedStart(const TCommandLine& commandLine);

// Call before the QApplication is made: for an unattended start without a display (neither
// DISPLAY nor WAYLAND_DISPLAY) and without a chosen platform (QT_QPA_PLATFORM), the
// offscreen platform is chosen.
void ChooseUnattendedPlatform(const TCommandLine& commandLine);

// Runs the main window's start-up directly (no event loop) and its shut-down; returns the
// exit code: 1 when an error message was collected, else 0.
int RunUnattended(const std::filesystem::path& programDir, const TCommandLine& commandLine,
                  std::ostream& err);

}  // namespace quintela::gui
