// What a reader returns instead of showing boxes itself: whether the file loaded, and the errors
// and notices it met, each with the file it concerns. The load dispatcher shows them; a caller
// that lists many files (an overview, a batch) can tell which file failed and why.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/vibration_funct.h"

namespace tembrix {

enum class LoadProblem {
  kCannotOpen,   // the file cannot be opened or read
  kWrongFormat,  // the file is not of the chosen format (none of its keys, headers that fail)
  kDamaged,      // headers or data that do not hold together; a file cut inside its data
  kRefused,      // the chosen layout or a count the file gives cannot be loaded
  kUnsupported,  // the chosen format has no reader
  kConversion,   // a text that is no number where the reader needs one; ends the load
  kNotice,       // information only: the load went on
};

struct LoadError {
  LoadProblem problem;
  std::string text;       // the message as the user reads it, without the file
  std::string file = {};  // the full path of the file it concerns
  int64_t line = 0;       // the line of a text file it stands in, from 1; 0 where none is known
};

// The box text: the message (a conversion error's with the framework's full stop), then the
// file's path on a line of its own unless the message names the file already, then the line.
std::string LoadErrorBoxText(const LoadError& error);

// The errors of one reader call, in the order they arose. Routines deep in a reader add the
// message; the reader's entry, which knows the path, names the file.
class LoadReport {
 public:
  void Add(LoadProblem problem, std::string text) { errors_.push_back({problem, std::move(text)}); }
  void Add(LoadError error) { errors_.push_back(std::move(error)); }
  void Notice(std::string text) { Add(LoadProblem::kNotice, std::move(text)); }
  // Names `file` in every entry that names none yet.
  void NameFile(const std::string& file);
  void Append(const LoadReport& other);
  // Leaves out the notices: a load that fails says why, not what it would have kept.
  void DropNotices();
  const std::vector<LoadError>& Errors() const { return errors_; }
  bool Has(LoadProblem problem) const;

 private:
  std::vector<LoadError> errors_;
};

// The channel groups a multi-trace file filled, for the group buttons.
struct ChannelGroupsRead {
  int lastFilledGroup = 1;                                   // 1: no group beyond X, Y, Z
  std::array<bool, kLastChannelGroup + 1> buttonShown = {};  // [2..8]
};

// The outcome of reading one file (or the selected files of a joining reader).
struct ReadResult {
  bool loaded = false;  // the measurement now holds the file's data
  LoadReport report = {};
  ChannelGroupsRead groups = {};

  explicit operator bool() const { return loaded; }

  static ReadResult Loaded() { return {.loaded = true}; }
  static ReadResult Failed(LoadProblem problem, std::string text) {
    ReadResult result;
    result.report.Add(problem, std::move(text));
    return result;
  }
  // Failed because the file cannot be opened: "error during assigning file <path>".
  static ReadResult CannotOpen(const std::string& file);
};

}  // namespace tembrix
