// Loads files through the load dispatcher as the main window would and prints the measurement:
// a check of the readers from the command line, without windows.
//
// tembrix-dump --kind wave|peak --format NAME [--sorting xyz|zyx|zxy|yzx] [--one-channel]
//              [--seg2-option NAME=0|1] [--free HEADER,TRACEHEADER,BITITEM,TIMEINCREMENT,SAMPLES]
//              FILE...
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/components.h"
#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

// Printed after every argument error, below the specific reason.
constexpr const char* kUsage =
    "usage: tembrix-dump --kind wave|peak --format NAME [--sorting xyz|zyx|zxy|yzx] "
    "[--one-channel] [--seg2-option NAME=0|1] "
    "[--free HEADER,TRACEHEADER,BITITEM,TIMEINCREMENT,SAMPLES] FILE...\n"
    "SEG-2 options: ignore-blocksize, ignore-strlength, control-format, ignore-strterminator\n";

struct Arguments {
  LoadOptions options;
  std::vector<std::string> files;
};

// Returns false so that parsing functions can end with `return Fail(...)`.
bool Fail(const std::string& why) {
  std::cerr << "tembrix-dump: " << why << "\n" << kUsage;
  return false;
}

// Expects NAME=0 or NAME=1 exactly: "ignore-blocksize=1" sets ignoreBlockSize, while
// "control-format=yes", a missing '=' or an unknown name fail and leave the option unchanged.
bool SetSeg2Option(std::string_view assignment, Seg2Options& seg2) {
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = assignment.substr(0, equals);
  const std::string_view value = assignment.substr(equals + 1);
  if (value != "0" && value != "1") return false;
  const bool on = value == "1";
  if (name == "ignore-blocksize") {
    seg2.ignoreBlockSize = on;
  } else if (name == "ignore-strlength") {
    seg2.ignoreStringLength = on;
  } else if (name == "control-format") {
    seg2.controlFormat = on;
  } else if (name == "ignore-strterminator") {
    seg2.ignoreStringTerminator = on;
  } else {
    return false;
  }
  return true;
}

// The five texts of the free-format panel, as the user would type them.
bool SetFreeFormat(const std::string& list, FreeFormatSettings& settings) {
  // getline drops an empty field after a trailing comma, so "a,b,c,d," yields four fields and
  // fails. Empty inner fields are kept, so "a,,2,c,d" passes the count.
  std::vector<std::string> fields;
  std::stringstream in(list);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (fields.size() != 5) return false;
  settings.fileHeaderBytes = fields[0];
  settings.traceHeaderBytes = fields[1];
  // Only the sample type is parsed here; the other four fields are stored as text, just as typed.
  if (!TryStrToInt(fields[2], settings.sampleType)) return false;
  settings.timeIncrement = fields[3];
  settings.sampleNumber = fields[4];
  return true;
}

// An option that needs a value matches only when another argument follows. So a trailing "--kind"
// falls through to "unknown option", and any argument not starting with "--" is taken as a file. A
// repeated option overrides its earlier value.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  LoadOptions& options = arguments.options;
  std::string formatName;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--kind" && hasValue) {
      const std::string kind = argv[++i];
      if (kind != "wave" && kind != "peak") return Fail("unknown kind " + kind);
      options.kind = kind == "wave" ? DataKind::kWave : DataKind::kPeak;
    } else if (argument == "--format" && hasValue) {
      formatName = argv[++i];
    } else if (argument == "--sorting" && hasValue) {
      const std::string sorting = argv[++i];
      const std::vector<std::string> orders = {"xyz", "zyx", "zxy", "yzx"};
      // The sorting is the position in this list: xyz 0, zyx 1, zxy 2, yzx 3.
      options.sorting = -1;
      for (size_t k = 0; k < orders.size(); ++k) {
        if (orders[k] == sorting) options.sorting = static_cast<int>(k);
      }
      if (options.sorting < 0) return Fail("unknown sorting " + sorting);
    } else if (argument == "--one-channel") {
      options.seg2SingleChannel = true;
    } else if (argument == "--seg2-option" && hasValue) {
      if (!SetSeg2Option(argv[++i], options.seg2)) return Fail("bad SEG-2 option");
    } else if (argument == "--free" && hasValue) {
      if (!SetFreeFormat(argv[++i], options.freeFormat)) return Fail("bad --free list");
    } else if (argument.starts_with("--")) {
      return Fail("unknown option " + argument);
    } else {
      arguments.files.push_back(argument);
    }
  }
  // The format is looked up only after every argument has been read, so it is matched against the
  // final --kind wherever --format appears.
  options.dataFormat = DataFormatIndex(options.kind, formatName);
  if (options.dataFormat < 0) return Fail("unknown format '" + formatName + "'");
  if (arguments.files.empty()) return Fail("no file given");
  options.selectedNames = arguments.files;
  return true;
}

// Nine significant digits are enough to round-trip any float value.
std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Fixed decimals keep fractional precision for large values: 45000.123456789 prints in full here,
// but as 45000.1235 with %.9g.
std::string Days(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10f", value);
  return text;
}

// An index past the end yields 0, so a trace shorter than NumberOfSamples prints zeros in its
// column.
template <typename Values>
double At(const Values& values, int i) {
  return i < static_cast<int>(values.size()) ? values[i] : 0.0;
}

// Reads the global measurement state that the load left behind, not the outcome object.
void PrintMeasurement(bool loaded, const std::vector<std::string>& messages, DataKind kind) {
  std::cout << "loaded=" << (loaded ? 1 : 0) << "\n"
            << "NumberOfSamples=" << NumberOfSamples << "\n"
            << "PaddedLength=" << PaddedLength << "\n"
            << "NumberOfChannels=" << NumberOfChannels << "\n"
            << "TimeIncrement=" << Number(TimeIncrement) << "\n"
            << "TimeDelay=" << Number(TimeDelay) << "\n";
  const std::pair<const char*, const std::string*> headers[] = {
      {"HeaderDate", &HeaderDate},
      {"HeaderTime", &HeaderTime},
      {"HeaderEndDate", &HeaderEndDate},
      {"HeaderEndTime", &HeaderEndTime},
      {"HeaderDeviceName", &HeaderDeviceName},
      {"HeaderDeviceSerialNo", &HeaderDeviceSerialNo},
      {"HeaderLocation", &HeaderLocation},
      {"HeaderObserver", &HeaderObserver},
      {"HeaderCompany", &HeaderCompany},
      {"HeaderClient", &HeaderClient}};
  for (const auto& [name, text] : headers) std::cout << name << "=" << *text << "\n";
  // The notes are read from indices 1 to 5.
  for (int note = 1; note <= 5; ++note) {
    std::cout << "HeaderNotes" << note << "=" << HeaderNotes[note] << "\n";
  }
  for (const std::string& message : messages) std::cout << message << "\n";

  // "data" separates the header lines from the rows, which run from sample 1 to NumberOfSamples.
  std::cout << "data\n";
  const bool withAux = HasAuxChannel(NumberOfChannels);
  for (int i = 1; i <= NumberOfSamples; ++i) {
    std::string row = Number(At(XTrace.TraceDataSingle, i)) + " " +
                      Number(At(YTrace.TraceDataSingle, i)) + " " +
                      Number(At(ZTrace.TraceDataSingle, i));
    if (withAux) row += " " + Number(At(AuxTrace.TraceDataSingle, i));
    // Peak data adds a sample time and three frequency columns to each row.
    if (kind == DataKind::kPeak) {
      row += " " + Days(At(SampleTimes, i)) + " " + Number(At(XFrequencyValues, i)) + " " +
             Number(At(YFrequencyValues, i)) + " " + Number(At(ZFrequencyValues, i));
    }
    std::cout << row << "\n";
  }
}

int Run(int argc, char** argv) {
  Arguments arguments;
  // Exit code 2 is returned only for bad arguments. A failed load still returns 0 and shows up as
  // loaded=0 in the output.
  if (!ParseArguments(argc, argv, arguments)) return 2;
  // The previous measurement is cleared and the byte order chosen before the load, because the
  // load fills the same global state.
  ResetCurrentMeasurement();
  SelectByteOrder(arguments.options.kind, arguments.options.dataFormat);

  // With several files, all of them go through selectedNames, and the first is passed as the file
  // to start from.
  const FileChoice choice =
      arguments.files.size() > 1 ? FileChoice::kSelectedFiles : FileChoice::kGivenFile;
  const LoadOutcome outcome =
      LoadMeasurementFile(arguments.files.front(), true, arguments.options, choice);
  std::vector<std::string> reported;
  for (const LoadError& error : outcome.errors) {
    // Notices are reported as "information" and every other problem as "error", matching the box
    // type the main window would show.
    const char* kind = error.problem == LoadProblem::kNotice ? "information" : "error";
    reported.push_back(std::string("message=") + kind + ":" + LoadErrorBoxText(error));
  }
  PrintMeasurement(outcome.loaded, reported, arguments.options.kind);
  return 0;
}

}  // namespace
}  // namespace tembrix

int main(int argc, char** argv) { return tembrix::Run(argc, argv); }
