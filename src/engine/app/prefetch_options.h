// The statistics view's two full-set options as the program keeps them: in the view, in the
// layout file, and (for the comparison) with the norm files it needs.
#pragma once
#include <vector>

#include "fullset/norm_files.h"

namespace quintela {

class TEngine;

// Reads PrefetchsEnabled and ShowTotalLine from the loaded layout file into the view.
void ReadPrefetchOptions(TEngine& engine);

// The comparison command: sets the option on the view, writes it to the layout file (a
// failed write is shown; the option holds for this run) and, when it is on, builds the norm
// files that are missing, with the progress window. Returns the files built. The caller then
// shows or hides the comparison columns and recalculates the view.
std::vector<TBuiltNormFile> SetPrefetchsEnabled(TEngine& engine, bool on);

// The full-set line command: sets the option on the view and writes it to the layout file
// (a failed write is shown). The caller clears the chart and recalculates.
void SetShowTotalLine(TEngine& engine, bool on);

}  // namespace quintela
