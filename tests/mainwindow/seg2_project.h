// A project folder of SEG-2 records that a test writes, opens in the main window and loads as the
// user does: double click on the folder, double click on a file name.
#pragma once

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fixtures/seg2_builder.h"
#include "tests/mainwindow/program_windows.h"
#include "vcl/core/number_format.h"

namespace tembrix::testing {

class Seg2ProjectTest : public ProgramWindowsTest {
 protected:
  // One trace per entry of `traces`, all sampled at `interval` seconds, with the file strings
  // `fileStrings` (by default recorded on 7 January 2013 at 10:00:00).
  void WriteSeg2(const std::string& name, const std::vector<std::vector<double>>& traces,
                 double interval = 0.001,
                 std::vector<std::string> fileStrings = {"ACQUISITION_DATE 07/JAN/2013",
                                                         "ACQUISITION_TIME 10:00:00"}) {
    std::ofstream(Path(name), std::ios::binary)
        << Seg2FileBytes(traces, FormatGeneral(interval, 15), std::move(fileStrings));
  }
  // The file's bytes: 32-bit float traces, each carrying the interval as `intervalText`.
  static std::string Seg2FileBytes(const std::vector<std::vector<double>>& traces,
                                   const std::string& intervalText,
                                   std::vector<std::string> fileStrings) {
    Seg2FileSpec file;
    file.strings = std::move(fileStrings);
    for (const std::vector<double>& samples : traces) {
      Seg2TraceSpec trace = Seg2IntegerTrace(samples, {"SAMPLE_INTERVAL " + intervalText});
      trace.formatCode = 4;  // 32-bit floats: the samples as they are
      file.traces.push_back(trace);
    }
    return Seg2Bytes(file);
  }
  std::string Path(const std::string& name) const {
    return project.filePath(QString::fromStdString(name)).toStdString();
  }
  void OpenProject() {
    ASSERT_TRUE(form->FolderTree1->SetDirectory(project.path().toStdString()));
    form->FolderTree1->UserDblClick();
  }
  int ListIndex(const std::string& name) const {
    const std::vector<std::string> names = form->ListBox1->Items().ToVector();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  void Load(const std::string& name) { form->ListBox1->UserDblClickItem(ListIndex(name)); }
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // The files of the project folder that this process holds open, to see that a tool closed all
  // of its own.
  size_t OpenProjectFiles() const {
    const std::string folder = project.path().toStdString();
    size_t open = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
      if (!error && target.rfind(folder, 0) == 0) ++open;
    }
    return open;
  }

  QTemporaryDir project;
};

}  // namespace tembrix::testing
