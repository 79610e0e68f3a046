// The one entry through which the current measurement is loaded from files: it resets the
// measurement, hands the file (or the selected files) to the reader of the chosen format,
// distributes multi-trace SEG-2 and SEG-Y data over the components and channel groups and puts
// the channel group asked for into X, Y and Z. It reads no control: the main window passes a
// snapshot of its options and applies the returned button states.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/data_formats.h"
#include "data/load_options.h"
#include "data/load_result.h"
#include "data/vibration_funct.h"

namespace tembrix {

// Whether the load reads the file it is given or every selected file of the list.
enum class FileChoice { kGivenFile, kSelectedFiles };

// What the main window applies after the load.
struct LoadOutcome {
  bool loaded = false;  // the measurement now holds the file's data
  // False when a single file could not be opened: then the aux button keeps its state, and the
  // group buttons stay hidden as the load's reset left them.
  bool buttonsDecided = false;
  bool showAux = false;  // the aux button is shown; when it is not and was down, release it
  std::array<bool, kLastChannelGroup + 1> showGroupButton{};  // [2..8]: "2. chan." .. "8. chan."
  bool releaseGroupButtons = false;                           // every group button goes up
  int shownGroup = 1;                                         // the channel group now in X, Y and Z
  // What the load met, file by file, in the order it arose: each one box for the user.
  std::vector<LoadError> errors;
};

// Loads `fileName` (the full path), or with FileChoice::kSelectedFiles the selected files where
// the format joins several. Shows nothing: the readers' errors come back in the outcome, each
// naming its file. With `showErrors` false a file that cannot be opened is left out of them. A
// text in the free-format edits that is no number, or a value in a file that does not convert,
// ends the load as a conversion error (with the file and line of the value).
LoadOutcome LoadMeasurementFile(const std::string& fileName, bool showErrors,
                                const LoadOptions& options, FileChoice choice);

// Reads one file of a joining load: `firstFile` is true for the file that starts the record.
using SelectedFileReader = std::function<ReadResult(const std::string& path, bool firstFile)>;

// Reads every selected file in list order, adding each file's errors to `report`; firstFile
// stays true until one has loaded, so a record starts at the first file that loads. Ends at the
// first file that cannot be opened. Returns whether any file loaded.
bool ReadSelectedFiles(const LoadOptions& options, const SelectedFileReader& readFile,
                       LoadReport& report);

// Reorders three components from the order `sorting` in which the file stores them to X, Y, Z.
void SortComponents(TSingleDynArray& a, TSingleDynArray& b, TSingleDynArray& c, int sorting);
void SortComponents(MeasureSingle& a, MeasureSingle& b, MeasureSingle& c, int sorting);
// SortComponents on XTrace, YTrace and ZTrace; for peak data also on their frequency columns.
void SortMeasurementComponents(int sorting, DataKind kind);

}  // namespace tembrix
