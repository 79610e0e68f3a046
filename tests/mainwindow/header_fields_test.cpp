// The header fields, the processing summary and the header side file beside the data file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "data/data_formats.h"
#include "forms/radio_items.h"
#include "tests/mainwindow/program_windows.h"
#include "tests/mainwindow/seg2_project.h"

namespace tembrix {
namespace {

using testing::Seg2ProjectTest;

// Each test uses a subfolder named "v1.2" inside the project. A record in it, such as shot12.seg2,
// gets its side file shot12.par in the same folder.
class HeaderFields : public Seg2ProjectTest {
 protected:
  void SetUp() override {
    Seg2ProjectTest::SetUp();
    ASSERT_TRUE(QDir(project.path()).mkdir("v1.2"));
    projectFolder = project.filePath("v1.2") + "/";
  }
  // Lists `names` (empty files) in the project folder with the format chosen, and chooses
  // the first entry.
  void ChooseFirstOf(const std::vector<QString>& names, int format = kSeg2Item) {
    // Each name is written as an empty file, enough to be listed.
    for (const QString& name : names) WriteFile(name, "");
    ListAndChooseFirst(format);
  }
  // Writes `name` as a record of three short traces, lists it and loads it.
  void LoadRecord(const QString& name) {
    // Three traces of two samples each, with a time increment of 0.001 and a date and time in the
    // header.
    WriteFile(name, QByteArray::fromStdString(Seg2FileBytes(
                        {{1, 2}, {2, 3}, {3, 4}}, "0.001",
                        {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00"})));
    ListAndChooseFirst(kSeg2Item);
    form->ListBox1->UserDblClickItem(0);
    ASSERT_FALSE(form->LoadedRecordName().empty()) << "the record did not load";
  }
  // The order matters: choose the format, open the folder so the list fills, then click the first
  // entry.
  void ListAndChooseFirst(int format) {
    form->DataFormat->UserClickItem(format);
    ASSERT_TRUE(form->FolderTree1->SetDirectory(projectFolder.toStdString()));
    form->FolderTree1->UserDblClick();
    form->ListBox1->UserClickItem(0);
  }
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(projectFolder + name);
    // When the open fails, the ASSERT leaves only this helper, not the whole test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray ReadFile(const QString& name) const {
    QFile file(projectFolder + name);
    // A missing file reads as "(missing)", so it can never equal an expected content, not even an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

  QString projectFolder;
};

TEST_F(HeaderFields, ShowsEveryHeaderTextInItsField) {
  HeaderDate = "01.02.2023";
  HeaderTime = "10:00:00";
  HeaderLocation = "bridge";
  HeaderClient = "city";
  HeaderDeviceName = "geophone";
  HeaderDeviceSerialNo = "42";
  HeaderCompany = "survey ltd";
  HeaderObserver = "kim";
  for (int i = 1; i <= 5; ++i) HeaderNotes[i] = "note text " + std::to_string(i);
  // Copies the global header texts into the form's edit fields.
  form->ShowAllHeaderValues(form);

  const std::pair<TLabeledEdit*, std::string> fields[] = {
      {form->DateLabel, "01.02.2023"},    {form->TimeLabel, "10:00:00"},
      {form->LocationLabel, "bridge"},    {form->ClientLabel, "city"},
      {form->DeviceLabel, "geophone"},    {form->DeviceSerialNoLabel, "42"},
      {form->CompanyLabel, "survey ltd"}, {form->ObserverLabel, "kim"},
      {form->Note1Label, "note text 1"},  {form->Note5Label, "note text 5"},
  };
  for (const auto& [edit, text] : fields)
    EXPECT_EQ(edit->Text(), text) << edit->EditLabel().Caption();
}

TEST_F(HeaderFields, OnlyEmptyTakesTheFieldsWhereTheFileHadNothing) {
  form->LocationLabel->UserType("typed location");
  form->ClientLabel->UserType("typed client");
  HeaderLocation = "file location";
  HeaderClient = "";
  // With true, only header texts that are empty take the typed values, so Location keeps the
  // file's text and Client takes the typed one.
  form->GetHeaderValuesFromFormLabels(true);
  EXPECT_EQ(HeaderLocation, "file location");
  EXPECT_EQ(HeaderClient, "typed client");
  // With false, every text takes the typed value.
  form->GetHeaderValuesFromFormLabels(false);
  EXPECT_EQ(HeaderLocation, "typed location");
}

TEST_F(HeaderFields, ProcessingLabelNamesTheAppliedSteps) {
  // For waveforms the notch filter and the acceleration item are named; the peak calibration
  // checkbox is not.
  dialog->Notchfilter_50Hz->SetChecked(true);
  dialog->VelocityGroupBox->SetItemIndex(kAccelerationItem);
  dialog->PeakApplyCalibrationFactor->SetChecked(true);
  form->ShowAllHeaderValues(form);
  EXPECT_EQ(form->ProcessingLabel->Caption(), "50 Hz notchfilter -  differentiation ");

  // For peak data only the calibration factor is named, and with it unchecked the caption is
  // empty.
  form->FileType->UserClickItem(kPeakDataItem);
  form->ShowAllHeaderValues(form);
  EXPECT_EQ(form->ProcessingLabel->Caption(), "apply calibration factor")
      << "peak data name their own calibration only";

  dialog->PeakApplyCalibrationFactor->SetChecked(false);
  form->ShowAllHeaderValues(form);
  EXPECT_EQ(form->ProcessingLabel->Caption(), "");
}

TEST_F(HeaderFields, SaveWritesThirteenLinesTimeBeforeDate) {
  LoadRecord("shot12.seg2");
  const std::pair<TLabeledEdit*, const char*> typed[] = {
      {form->DateLabel, "01.02.2023"},    {form->TimeLabel, "10:00:00"},
      {form->DeviceLabel, "geophone"},    {form->DeviceSerialNoLabel, "42"},
      {form->LocationLabel, "bridge"},    {form->ObserverLabel, "kim"},
      {form->CompanyLabel, "survey ltd"}, {form->ClientLabel, "city"},
      {form->Note1Label, "n1"},           {form->Note3Label, "n3"},
      {form->Note5Label, "n5"},
  };
  for (const auto& [edit, text] : typed) edit->UserType(text);
  form->SaveHeaderValues->UserClick();

  // The line order is time, date, device, serial number, location, observer, company, client, then
  // notes 1 to 5, each ending in CRLF. Notes 2 and 4 were not typed, so they are empty lines.
  EXPECT_EQ(ReadFile("shot12.par"),
            QByteArray("10:00:00\r\n01.02.2023\r\ngeophone\r\n42\r\nbridge\r\nkim\r\nsurvey "
                       "ltd\r\ncity\r\nn1\r\n\r\nn3\r\n\r\nn5\r\n"));
  EXPECT_EQ(HeaderClient, "city") << "saving takes the fields into the header texts";
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(HeaderFields, SavedTextsStayOneLineEach) {
  LoadRecord("shot.seg");
  // A line break inside a text would break the line order of the file, so it is saved as a space.
  HeaderNotes[2] = "first\r\nsecond";
  form->SaveHeaderValuesFile();
  const QList<QByteArray> lines = ReadFile("shot.par").split('\n');
  // Splitting 13 LF-ended lines gives 14 parts, the last one empty. Index 9 is the tenth line,
  // note 2.
  ASSERT_EQ(lines.size(), 14) << "thirteen lines and nothing after the last line end";
  EXPECT_EQ(lines[9], "first second\r");
}

TEST_F(HeaderFields, SaveRefusesToReplaceTheDataFileItself) {
  // Two 16-bit samples of each component.
  const QByteArray samples(12, '\1');
  WriteFile("shot.par", samples);
  // In free form, shot.par is listed and loaded as the data file itself, so its side file name
  // would be the same file.
  ListAndChooseFirst(kFreeFormItem);
  ASSERT_EQ(form->ListBox1->Items()[0], "shot.par");
  const std::pair<TLabeledEdit*, const char*> layout[] = {{form->SampleNumberEdit, "2"},
                                                          {form->TimeIncrementEdit, "1"},
                                                          {form->FileHeaderEdit, "0"},
                                                          {form->TraceHeaderEdit, "0"}};
  for (const auto& [edit, text] : layout) edit->UserType(text);
  form->ListBox1->UserDblClickItem(0);
  ASSERT_EQ(form->LoadedRecordName(), "shot.par") << ::testing::PrintToString(MessageTexts());
  messages.Clear();
  form->SaveHeaderValues->UserClick();
  // The save is refused with an error box, and the data bytes stay unchanged.
  EXPECT_EQ(ReadFile("shot.par"), samples);
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].type, TMsgDlgType::mtError);

  HeaderDate = "kept";
  form->LoadHeaderValuesFile();
  EXPECT_EQ(HeaderDate, "kept") << "the data file is not read as its own side file";
}

TEST_F(HeaderFields, FailedSaveIsReported) {
  LoadRecord("shot.seg");
  // A folder under the side file's name makes writing fail, and the box names the full path.
  ASSERT_TRUE(QDir(projectFolder).mkdir("shot.par"));
  form->SaveHeaderValues->UserClick();
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text,
            "error during writing file " + projectFolder.toStdString() + "shot.par");
}

TEST_F(HeaderFields, ShortSideFileReplacesOnlyItsLines) {
  ChooseFirstOf({"shot.seg"});
  HeaderDeviceName = "from data";
  HeaderClient = "from data";
  // Only two lines are present, so only time and date change.
  WriteFile("shot.par", "11:30:00\r\n02.03.2024\r\n");
  form->LoadHeaderValuesFile();
  EXPECT_EQ(HeaderTime, "11:30:00");
  EXPECT_EQ(HeaderDate, "02.03.2024");
  EXPECT_EQ(HeaderDeviceName, "from data");
  EXPECT_EQ(HeaderClient, "from data");
}

TEST_F(HeaderFields, SideFileLinesReplaceTheirTextsCompletely) {
  ChooseFirstOf({"shot.seg"});
  HeaderDeviceName = "from data";
  QByteArray lines;
  for (int i = 1; i <= 14; ++i) lines += i == 3 ? "\r\n" : "line " + QByteArray::number(i) + "\n";
  WriteFile("shot.par", lines);
  form->LoadHeaderValuesFile();
  EXPECT_EQ(HeaderDeviceName, "") << "an empty line gives an empty text";
  EXPECT_EQ(HeaderClient, "line 8");
  EXPECT_EQ(HeaderNotes[5], "line 13");
}

class HeaderSideFileOfTheRecord : public Seg2ProjectTest {
 protected:
  void WriteRecord(const std::string& name, const std::string& client) {
    // Each record carries a client text, so the client field shows which record is loaded.
    WriteSeg2(name, {{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}}, 0.001,
              {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00", "CLIENT " + client});
  }
  // The name of every file of the project folder, with its bytes for a side file.
  std::map<std::string, std::string> ProjectFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(project.path().toStdString())) {
      const std::filesystem::path& path = entry.path();
      files[path.filename().string()] = path.extension() == ".par" ? Read(path.string()) : "";
    }
    return files;
  }
};

TEST_F(HeaderSideFileOfTheRecord, SavingAfterOnlySelectingAnotherFileWritesBesideTheShownRecord) {
  WriteRecord("a-client.seg2", "CLIENT");
  WriteRecord("b-other.seg2", "OTHERX");
  form->DataFormat->UserClickItem(kSeg2Item);
  OpenProject();
  Load("a-client.seg2");
  ASSERT_EQ(form->ClientLabel->Text(), "CLIENT");
  // A single click only selects b; a stays the loaded record.
  form->ListBox1->UserClickItem(ListIndex("b-other.seg2"));
  form->LocationLabel->UserType("yard");
  form->SaveHeaderValues->UserClick();

  // The save goes beside the loaded record, and the client from a's header goes into its side file
  // along with the typed location.
  EXPECT_FALSE(std::filesystem::exists(Path("b-other.par")));
  const std::string side = Read(Path("a-client.par"));
  EXPECT_NE(side.find("\r\nyard\r\n"), std::string::npos) << side;
  EXPECT_NE(side.find("\r\nCLIENT\r\n"), std::string::npos) << side;
  Load("b-other.seg2");
  EXPECT_EQ(form->ClientLabel->Text(), "OTHERX");
  EXPECT_EQ(form->LocationLabel->Text(), "");
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(HeaderSideFileOfTheRecord, TheListsFolderIsLoadedAndKeepsTheSideFileWhateverTheTreeChose) {
  ASSERT_TRUE(QDir(project.path()).mkpath("A") && QDir(project.path()).mkpath("B"));
  WriteRecord("A/event.seg2", "ALPHA");
  WriteRecord("A/only-in-A.seg2", "ALPHA");
  WriteRecord("B/event.seg2", "BRAVO");
  form->DataFormat->UserClickItem(kSeg2Item);
  ASSERT_TRUE(form->FolderTree1->SetDirectory(Path("A")));
  form->FolderTree1->UserDblClick();
  // One click on B chooses it in the tree; the list still shows A's files.
  form->FolderTree1->UserSelect(Path("B"));
  ASSERT_EQ(form->FolderTree1->Directory(), Path("B") + "/");

  // Loading by name uses the list, so it loads from A.
  Load("only-in-A.seg2");
  EXPECT_EQ(form->LoadedRecordName(), "only-in-A.seg2");
  Load("event.seg2");
  EXPECT_EQ(form->ClientLabel->Text(), "ALPHA");
  form->LocationLabel->UserType("yard");
  form->SaveHeaderValues->UserClick();
  EXPECT_NE(Read(Path("A/event.par")).find("\r\nyard\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("B/event.par")));

  // The overview tabulates the listed files, from the list's folder.
  form->FilesOverView->UserClick();
  // The two rows come from A's files, though the tree points at B.
  ASSERT_EQ(form->FilesOverviewList->RowCount(), 2);
  EXPECT_NE(form->FilesOverviewList->Cell(form->FilesOverviewList->ColumnCount() - 1, 1), "")
      << "only-in-A.seg2 has its values";

  // Opening B lists B's files; the record shown is still A's event, and so is its side file.
  form->FilesOverView->UserClick();
  Load("event.seg2");
  // The double click lists B's files, while the record from A stays the loaded one.
  form->FolderTree1->UserDblClick();
  ASSERT_EQ(form->ListBox1->Items().ToVector(), std::vector<std::string>{"event.seg2"});
  form->LocationLabel->UserType("gate");
  form->SaveHeaderValues->UserClick();
  // The side file is still written beside A's record, not beside B's file of the same name.
  EXPECT_NE(Read(Path("A/event.par")).find("\r\ngate\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("B/event.par")));
  EXPECT_TRUE(messages.Entries().empty()) << ::testing::PrintToString(MessageTexts());
}

TEST_F(HeaderSideFileOfTheRecord, AnOverviewThatEndsWithNothingChosenLeavesNoRecordToSaveFor) {
  WriteRecord("a-client.seg2", "CLIENT");
  WriteRecord("b-other.seg2", "OTHERX");
  form->DataFormat->UserClickItem(kSeg2Item);
  OpenProject();
  form->FilesOverView->UserClick();
  // The build ends with the first file loaded.
  ASSERT_EQ(form->LoadedRecordName(), "a-client.seg2");
  // Opening the folder again lists it anew, nothing chosen, and tabulates it again.
  form->FolderTree1->UserDblClick();
  form->SaveHeaderValues->UserClick();
  EXPECT_FALSE(std::filesystem::exists(Path("a-client.par")));
  EXPECT_FALSE(std::filesystem::exists(Path("b-other.par")));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"header values not saved - no single data file is loaded"});
}

// The roads on which no single record of a file is loaded, though a file may be chosen and the
// user's own side file lies beside it.
enum class NoSingleRecord { kNothingLoaded, kFailedLoad, kJoin, kTestSignal };

// Names each road for gtest's output and the test name suffixes. The names are indexed by the
// enum's value, so their order must match the enum.
void PrintTo(NoSingleRecord road, std::ostream* out) {
  constexpr const char* kNames[] = {"NothingLoaded", "FailedLoad", "Join", "TestSignal"};
  *out << kNames[static_cast<int>(road)];
}

class SavingWithoutOneRecord : public HeaderSideFileOfTheRecord,
                               public ::testing::WithParamInterface<NoSingleRecord> {
 protected:
  void Reach(NoSingleRecord road) {
    switch (road) {
      case NoSingleRecord::kNothingLoaded:
        // Only selects a file, without loading it.
        form->ListBox1->UserClickItem(ListIndex("a-client.seg2"));
        break;
      case NoSingleRecord::kFailedLoad:
        // Loads a good record, then fails on a file that is not a SEG2 record.
        Load("a-client.seg2");
        Load("c-broken.seg2");
        break;
      case NoSingleRecord::kJoin:
        // Turns on multi-select and loads two files together; the loaded name reports the first of
        // them.
        form->MultiSelectData->UserClick();
        form->ListBox1->UserClickItem(ListIndex("a-client.seg2"));
        form->ListBox1->SetSelected(ListIndex("b-other.seg2"), true);
        form->LoadButton->UserClick();
        ASSERT_EQ(form->LoadedRecordName(), "a-client.seg2");
        break;
      case NoSingleRecord::kTestSignal:
        Load("a-client.seg2");
        // The generator is replaced by one that only returns true, then the test signal is read
        // and shown instead of a record.
        form->TestSignalGenerator = [] { return true; };
        form->TestSignal->UserClick();
        ASSERT_TRUE(form->ReadAndShowAllData(form->TestSignal, true));
        break;
    }
  }
};

TEST_P(SavingWithoutOneRecord, ShowsABoxAndWritesNothing) {
  WriteRecord("a-client.seg2", "CLIENT");
  WriteRecord("b-other.seg2", "OTHERX");
  // A side file from the user already lies beside a-client, and the test must leave it untouched.
  std::ofstream(Path("a-client.par"), std::ios::binary) << "the user's own values\r\n";
  std::ofstream(Path("c-broken.seg2"), std::ios::binary) << "no record";
  form->DataFormat->UserClickItem(kSeg2Item);
  OpenProject();
  Reach(GetParam());
  // Snapshot taken after reaching the road, so only the save's own effect is compared.
  const std::map<std::string, std::string> before = ProjectFiles();
  messages.Clear();

  form->LocationLabel->UserType("yard");
  form->SaveHeaderValues->UserClick();
  EXPECT_EQ(ProjectFiles(), before);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"header values not saved - no single data file is loaded"});
}

// Each parameter's PrintTo name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Roads, SavingWithoutOneRecord,
                         ::testing::Values(NoSingleRecord::kNothingLoaded,
                                           NoSingleRecord::kFailedLoad, NoSingleRecord::kJoin,
                                           NoSingleRecord::kTestSignal),
                         [](const auto& road) { return ::testing::PrintToString(road.param); });

}  // namespace
}  // namespace tembrix
