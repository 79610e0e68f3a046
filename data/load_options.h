// What a load needs of the main window's controls, taken when the load starts, so that the
// dispatcher and the readers read no control.
#pragma once

#include <string>
#include <vector>

#include "data/data_kind.h"
#include "data/readers/free_form_reader.h"
#include "data/readers/seg2_reader.h"

namespace tembrix {

// Component orders of SEG2Sorting: the order in which the file stores the components.
enum ComponentSorting { kSortingXyz = 0, kSortingZyx = 1, kSortingZxy = 2, kSortingYzx = 3 };

struct LoadOptions {
  DataKind kind = DataKind::kWave;
  int dataFormat = 0;                      // item index of DataFormat
  std::string folder;                      // the folder tree's directory, ending with '/'
  std::vector<std::string> selectedNames;  // the selected file-list items, in list order
  Seg2Options seg2;
  bool seg2SingleChannel = false;  // "one channel": stop after the third trace
  int sorting = kSortingXyz;       // SEG2Sorting
  FreeFormatSettings freeFormat;
  int askedGroup = 1;  // the first channel-group button that is down (2 to 8), else 1
};

}  // namespace tembrix
