// The main window's file list, the data kind and format switch and the navigation, driven through
// the controls as a user's clicks drive them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/data_formats.h"
#include "forms/radio_items.h"
#include "tests/mainwindow/program_windows.h"

namespace tembrix {
namespace {

using testing::ProgramWindowsTest;

// Each test gets a fresh temporary folder and opens it as the user would, through the folder tree.
class FileList : public ProgramWindowsTest {
 protected:
  // Creates empty files; the ASSERT ends only this helper if a file cannot be created.
  void AddFiles(const std::vector<QString>& names) {
    for (const QString& name : names) {
      QFile file(folder.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
  }
  // The user double-clicks the project folder in the tree.
  void OpenFolder(const QString& path) {
    // SetDirectory must succeed before the double-click, which is what fills the list.
    ASSERT_TRUE(form->FolderTree1->SetDirectory(path.toStdString()));
    form->FolderTree1->UserDblClick();
  }
  std::vector<std::string> Listed() const { return form->ListBox1->Items().ToVector(); }

  // QTemporaryDir removes the folder and its files when the test ends.
  QTemporaryDir folder;
};

TEST_F(FileList, ListsMatchingRegularFilesOnlySortedWithoutRegardToCase) {
  // ".sg2" and ".txt" do not match, and the folder "d.seg2" must be left out although its name
  // matches.
  AddFiles({"a.SEG2", "b.seg", "c.sg2", "Z.seg", "A.seg", "notes.txt"});
  ASSERT_TRUE(QDir(folder.path()).mkdir("d.seg2"));
  OpenFolder(folder.path());
  // A folder whose name matches is no file to load, and an exact name breaks a tie of case.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A.seg", "a.SEG2", "b.seg", "Z.seg"}));
}

// Free form lists a name with no extension or an extension of up to four characters: "r.dat1" is
// listed, "r.abcde" is not.
TEST_F(FileList, FreeFormListsEveryNameWithAShortExtension) {
  AddFiles({"r.bin", "r", "r.dat1", "r.abcde"});
  OpenFolder(folder.path());
  form->DataFormat->UserClickItem(kFreeFormItem);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"r", "r.bin", "r.dat1"}));
}

TEST_F(FileList, FolderThatVanishedListsNothing) {
  AddFiles({"b.seg"});
  OpenFolder(folder.path());
  ASSERT_EQ(Listed().size(), 1u);
  const std::string directory = form->FolderTree1->Directory();
  // The folder is removed after it was listed; FillFileList called directly then empties the list
  // and shows no message.
  ASSERT_TRUE(folder.remove());
  form->FillFileList(directory, "seg");
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(FileList, PeakDataRewritesTheFormatsAndTurnsTheSpectraOff) {
  AddFiles({"p.csv", "q.a", "r"});
  OpenFolder(folder.path());
  form->FileType->UserClickItem(kPeakDataItem);

  // Ten items: the empty strings stand at the places of formats that peak data does not have.
  EXPECT_EQ(form->DataFormat->Items().ToVector(),
            (std::vector<std::string>{"csv-DMT", "txt-instantel", "txt-syscom", "txt-sigicom", "",
                                      "csv-menhir", "", "csv-omnidots", "", ""}));
  EXPECT_EQ(form->DataFormat->ItemIndex(), kDmtItem);
  // Only the ".csv" file matches the DMT format chosen by default.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"p.csv"}));
  EXPECT_FALSE(form->FFT->Down());
  EXPECT_FALSE(form->FFT->Enabled());
  EXPECT_FALSE(form->XFFTChart->Visible()) << "the chart area is laid out without spectra";
  EXPECT_EQ(form->ReportGroupBox->ItemIndex(), kEventReportItem);
  EXPECT_FALSE(form->ReportGroupBox->Enabled());
  EXPECT_EQ(form->FileOverviewCheck->ItemIndex(), kDateTimeOverviewItem);
  EXPECT_EQ(TimeScaleFactor, 1.0);
  EXPECT_FALSE(IsWaveData);
  EXPECT_EQ(form->Panel3->Height(), 208);
  EXPECT_FALSE(dialog->FilterGroupBox->Visible());
  EXPECT_FALSE(dialog->AnalyseGroupBox->Visible());
  EXPECT_FALSE(dialog->SpectrumGroupBox->Visible());
  EXPECT_FALSE(dialog->DataRangeWaveData->Visible());
  EXPECT_TRUE(dialog->PeakDataGroupBox->Visible());
  EXPECT_TRUE(dialog->DataRangePeakData->Visible());

  // A format that peak data does not have lists the names with at most one extension character.
  form->DataFormat->UserClickItem(kVibraScopeItem);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"q.a", "r"}));
}

TEST_F(FileList, WaveDataAgainLeavesTheSpectraToTheUser) {
  form->FileType->UserClickItem(kPeakDataItem);
  form->FileType->UserClickItem(kWaveDataItem);

  EXPECT_EQ(form->DataFormat->Items()[0], "seg2");
  EXPECT_EQ(form->DataFormat->Items()[8], "?\?\?-free form.");
  EXPECT_TRUE(form->FFT->Enabled());
  EXPECT_FALSE(form->FFT->Down());
  EXPECT_TRUE(form->ReportGroupBox->Enabled());
  EXPECT_EQ(form->ReportGroupBox->ItemIndex(), kEventReportItem);
  // Wave data uses a time scale of 0.001 and peak data 1.0.
  EXPECT_EQ(TimeScaleFactor, 0.001);
  EXPECT_TRUE(IsWaveData);
  EXPECT_TRUE(form->Seg2Panel->Visible());
  EXPECT_EQ(form->Panel3->Height(), 272);
  EXPECT_TRUE(dialog->FilterGroupBox->Visible());
  EXPECT_TRUE(dialog->DataRangeWaveData->Visible());
  EXPECT_FALSE(dialog->PeakDataGroupBox->Visible());
  EXPECT_FALSE(dialog->DataRangePeakData->Visible());
}

TEST_F(FileList, EachWaveFormatShowsItsPanelsAndByteOrder) {
  struct Case {
    int format;
    bool seg2Panel;
    bool oneChannel;
    bool freeFormat;
    int columnHeight;
    bool bigEndian;
  };
  // The cases run in order, each a switch from the one before; SEG-Y appears twice to show the
  // byte swap turns back on after SEG2.
  const Case cases[] = {
      {kSegyItem, false, false, false, 208, true},
      {kSeg2Item, true, true, false, 272, false},
      {kSegyItem, false, false, false, 208, true},
      {kMenhirItem, true, false, false, 272, false},
      {kFreeFormItem, false, false, true, 327, false},
      {kInstantelItem, false, false, false, 208, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(form->DataFormat->Items()[c.format]);
    form->DataFormat->UserClickItem(c.format);
    EXPECT_EQ(form->Seg2Panel->Visible(), c.seg2Panel);
    EXPECT_EQ(form->SEG2SingleChannel->Visible(), c.oneChannel);
    EXPECT_EQ(form->FreeFormatPanel->Visible(), c.freeFormat);
    EXPECT_EQ(form->Panel3->Height(), c.columnHeight);
    EXPECT_EQ(SwapBytes, c.bigEndian);
    EXPECT_EQ(SegyHeaderSwapBytes, c.bigEndian);
  }
}

// Switching to peak data leaves SwapBytes and SegyHeaderSwapBytes as SEG-Y set them.
TEST_F(FileList, PeakDataKeepsTheByteOrderOfTheLastWaveFormat) {
  form->DataFormat->UserClickItem(kSegyItem);
  form->FileType->UserClickItem(kPeakDataItem);
  EXPECT_TRUE(SwapBytes);
  EXPECT_TRUE(SegyHeaderSwapBytes);
}

TEST_F(FileList, NextAndPreviousStopAtTheEndsOfTheList) {
  AddFiles({"1.seg", "2.seg", "3.seg"});
  OpenFolder(folder.path());
  TListBox& list = *form->ListBox1;
  // Nothing is selected after the folder opens.
  ASSERT_EQ(list.ItemIndex(), -1);

  // Next from no selection goes to 0 and stops at 2; Previous stops at 0.
  const std::pair<TSpeedButton*, int> steps[] = {
      {form->NextButton, 0},     {form->NextButton, 1},     {form->NextButton, 2},
      {form->NextButton, 2},     {form->PreviousButton, 1}, {form->PreviousButton, 0},
      {form->PreviousButton, 0},
  };
  for (const auto& [button, expected] : steps) {
    button->UserClick();
    EXPECT_EQ(list.ItemIndex(), expected);
  }
}

TEST_F(FileList, NavigationOnAnEmptyListDoesNothing) {
  OpenFolder(folder.path());
  form->NextButton->UserClick();
  form->PreviousButton->UserClick();
  EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
}

TEST_F(FileList, MultiselectDisablesNavigation) {
  AddFiles({"1.seg", "2.seg"});
  OpenFolder(folder.path());
  form->ListBox1->UserClickItem(0);

  form->MultiSelectData->UserClick();
  EXPECT_TRUE(form->ListBox1->MultiSelect());
  EXPECT_FALSE(form->NextButton->Enabled());
  EXPECT_FALSE(form->PreviousButton->Enabled());
  // The disabled Next button leaves the selection at 0.
  form->NextButton->UserClick();
  EXPECT_EQ(form->ListBox1->ItemIndex(), 0);

  form->MultiSelectData->UserClick();
  EXPECT_FALSE(form->ListBox1->MultiSelect());
  EXPECT_TRUE(form->NextButton->Enabled());
  EXPECT_TRUE(form->PreviousButton->Enabled());
}

class FreeFormatEdits : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    form->DataFormat->UserClickItem(kFreeFormItem);
  }
  // Each call types the whole text of the sample count and then of the increment.
  void Type(const std::string& samples, const std::string& increment) {
    form->SampleNumberEdit->UserType(samples);
    form->TimeIncrementEdit->UserType(increment);
  }
};

// 4096 × 0.25 = 1024, 5000 × 0.5 = 2500 and 3 × 0.1 = 0.3.
TEST_F(FreeFormatEdits, TimeRangeIsSamplesTimesIncrement) {
  Type("4096", "0.25");
  EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 1024");
  EXPECT_EQ(TimeIncrement, 0.25f);
  Type("5000", "0.5");
  EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 2500");
  Type("3", "0.1");
  EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 0.3");
}

TEST_F(FreeFormatEdits, TextThatIsNoNumberYetKeepsTheLastGoodValueSilently) {
  Type("4096", "0.25");
  for (const char* typing : {"-", "", ",", "0.2x", "abc"}) {
    form->TimeIncrementEdit->UserType(typing);
    EXPECT_EQ(TimeIncrement, 0.25f) << typing;
    EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 1024") << typing;
  }
  // "-" gives no count, so the label uses NumberOfSamples, which is 0 with no record loaded.
  form->SampleNumberEdit->UserType("-");
  EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 0")
      << "without a typed count the label takes the record's, and none is loaded";
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(FreeFormatEdits, TypedCountLeavesTheLoadedRecordIntact) {
  NumberOfSamples = 4;
  PaddedLength = 4;
  XTrace.TraceDataSingle.assign(5, 1.0f);
  // The typed count of 1000000 changes only the label; the loaded four-sample record keeps its
  // count.
  Type("1000000", "1");
  EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 1000000");
  EXPECT_EQ(NumberOfSamples, 4);
  // "2.5" is taken as 2, with the half rounded to even, so the label is 2 × 1 = 2.
  form->SampleNumberEdit->UserType("2.5");
  EXPECT_EQ(form->TimeRangeLabel->Caption(), "timerange: 2") << "halves round to even";
}

}  // namespace
}  // namespace tembrix
