// A settings folder of the test's own, from the fixture's construction to its end: the program
// reads and writes its settings and curves there, never in the user's.
#pragma once

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace tembrix::testing {

class ScratchHome {
 public:
  ScratchHome() { setenv("TEMBRIX_HOME", folder_.path().toStdString().c_str(), 1); }
  ~ScratchHome() { unsetenv("TEMBRIX_HOME"); }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  // The folder's path with its closing "/".
  std::string Path() const { return folder_.path().toStdString() + "/"; }

 private:
  QTemporaryDir folder_;
};

}  // namespace tembrix::testing
