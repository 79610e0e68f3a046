// The machine's figures for the about box, as Linux reports them.
#pragma once

#include <string>

#include "processing/about_figures.h"

namespace tembrix {

// Memory from /proc/meminfo, the address space from the process's limit and its own size, the free
// space of the file system holding `folder` (the current directory when empty), the heap the
// memory manager has handed out and the primary screen's depth. A figure Linux does not give is 0.
SystemFigures ReadSystemFigures(const std::string& folder);

}  // namespace tembrix
