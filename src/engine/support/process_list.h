// Running processes, as far as the restart wait needs them.
#pragma once

namespace quintela {

// True when another process runs a program file of the same name as this one.
bool IsOtherInstanceRunning();

}  // namespace quintela
