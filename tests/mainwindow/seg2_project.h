// A project folder of SEG-2 records that a test writes and opens in the main window, for the
// tools that load files themselves.
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fixtures/seg2_builder.h"
#include "tests/mainwindow/program_windows.h"

namespace tembrix::testing {

class Seg2ProjectTest : public ProgramWindowsTest {
 protected:
  // A record of one trace per entry of `components` (3, 4 or 6 of them), 1 ms samples.
  void WriteRecord(const std::string& name, const std::vector<std::vector<double>>& components) {
    Seg2FileSpec file;
    file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00"};
    for (const std::vector<double>& samples : components) {
      Seg2TraceSpec trace = Seg2IntegerTrace(samples, {"SAMPLE_INTERVAL 0.001"});
      trace.formatCode = 4;  // 32-bit floats: the samples as they are
      file.traces.push_back(trace);
    }
    std::ofstream(Path(name), std::ios::binary) << Seg2Bytes(file);
  }
  std::string Path(const std::string& name) const {
    return project.filePath(QString::fromStdString(name)).toStdString();
  }
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // The user opens the project folder: the file list shows its records.
  void OpenProject() {
    ASSERT_TRUE(form->FolderTree1->SetDirectory(project.path().toStdString()));
    form->FolderTree1->UserDblClick();
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageRecorder::Entry& entry : messages.Entries()) texts.push_back(entry.text);
    return texts;
  }
  // The files this process holds open, to see that a tool closed all of its own.
  static size_t OpenFileCount() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
  }

  QTemporaryDir project;
};

}  // namespace tembrix::testing
