#include "processing/report_page_text.h"

#include <algorithm>
#include <functional>

#include "data/date_helpers.h"
#include "data/text_helpers.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr const char* kColumnSample = "max. displacement [mm]:   ";
constexpr int kCaptionWidth = 25;
constexpr int kFileListWidth = 40;
constexpr int kHeadsIndent = 34;
constexpr int kResultColumnWidth = 10;
constexpr int kClosingLineLength = 80;
constexpr const char* kCut = "...";

struct DateAndTime {
  std::string date;
  std::string time;
};

DateAndTime SplitDateTime(double value) {
  DateAndTime split;
  DateTimeToDateAndTime(split.date, split.time, value);
  return split;
}

// The row's date-time, or empty texts when the record has no such row.
DateAndTime RowDateTime(const ReportPageContent& page, int row) {
  if (row < 1 || row > page.numberOfSamples ||
      static_cast<size_t>(row) >= page.sampleTimes.size()) {
    return {};
  }
  return SplitDateTime(page.sampleTimes[row]);
}

class PageComposer {
 public:
  PageComposer(ReportSurface& surface, const ReportPageContent& page)
      : s_(surface), page_(page), c_(page.captions), g_(page.geometry) {}

  ReportPageText Compose() {
    SetUp();
    DrawTitle();
    y0_ = g_.verticalUnit / 2 + 2 * lh_;
    xr_ = page_.landscape ? 2 * g_.width / 3 : g_.width / 2;
    if (page_.transferFunctionPage) {
      DrawTransferFunctionPage();
    } else {
      DrawFileNameRow();
      DrawHeaderRows();
      if (page_.withEvent) y_ = DrawNotes(x_, y_ + lh_);
      if (page_.withFFT && !page_.withEvent) {
        DrawTimeSpan();
      } else {
        DrawResults();
      }
      DrawFooter();
    }
    return {lh_, std::move(lines_), areas_};
  }

 private:
  void SetUp() {
    s_.SetBold(true);
    c1_ = s_.TextWidth(kColumnSample);
    c2_ = c1_ / 2;
    lh_ = static_cast<int>(Round(s_.TextHeight("D") * 1.2));
  }

  std::string Title() const {
    if (page_.withEvent && page_.withFFT) return page_.reportTitle;
    if (page_.withEvent) return page_.eventReportTitle;
    return page_.fftReportTitle;
  }

  void DrawTitle() {
    block_ = PageTextBlock::kTitle;
    s_.SetFontSize(s_.FontSize() * 2);
    const std::string title = Title();
    Out(g_.width / 2 - static_cast<int>(Round(s_.TextWidth(title) * 0.5)), g_.verticalUnit / 4,
        title);
    s_.SetBold(false);
    s_.SetFontSize(static_cast<int>(Round(s_.FontSize() * 0.5)));
  }

  void Text(int x, int y, const std::string& text, bool bold) {
    s_.SetBold(bold);
    Out(x, y, text);
  }
  // `text` at (x, y) moved with its block, which grows by the text's room.
  void Out(int x, int y, const std::string& text) {
    const auto b = static_cast<size_t>(block_);
    const PageArea drawn{x, y, s_.TextWidth(text), s_.TextHeight(text)};
    PageArea& area = areas_[b];
    if (area.Empty()) {
      area = drawn;
    } else if (!drawn.Empty()) {
      const int right = std::max(area.Right(), drawn.Right());
      const int bottom = std::max(area.Bottom(), drawn.Bottom());
      area.left = std::min(area.left, drawn.left);
      area.top = std::min(area.top, drawn.top);
      area.width = right - area.left;
      area.height = bottom - area.top;
    }
    const PageOffset& offset = page_.textOffsets[b];
    s_.TextOut(x + offset.dx, y + offset.dy, text);
  }
  void File(std::string line) { lines_.push_back(std::move(line)); }

  // Caption bold at x, value normal at x + C, shortened on the page where it would reach `right`
  // (the next column), whole in the file.
  void Row(int x, int y, const std::string& caption, const std::string& value, int right) {
    Text(x, y, caption, true);
    s_.SetBold(false);
    Out(x + c1_, y, FittedText(value, right - x - c1_));
    File(PadRight(caption, kCaptionWidth) + value);
  }

  // Where the header rows end: before the results in landscape, the file name in portrait.
  int HeaderRight() const { return (page_.landscape ? g_.width / 3 : xr_) - g_.verticalUnit / 4; }

  void DrawTransferFunctionPage() {
    block_ = PageTextBlock::kHeader;
    const int x = g_.leftMargin;
    s_.SetBold(false);
    const std::string heading = c_.transferfunction + " " + c_.derivedFrom;
    Out(x, y0_, heading);
    File(heading);
    int y = y0_ + lh_;
    Out(x, y, c_.groundspectrum);
    Out(x + g_.width / 2, y, c_.structurespectrum);
    File(PadRight(c_.groundspectrum, kFileListWidth) + c_.structurespectrum);
    const size_t pairs = std::max(page_.groundFiles.size(), page_.structureFiles.size());
    bool ellipsisDrawn = false;
    auto item = [](const std::vector<std::string>& list, size_t i) {
      return i < list.size() ? list[i] : std::string();
    };
    for (size_t i = 1; i < pairs; ++i) {
      y += lh_;
      const std::string ground = item(page_.groundFiles, i);
      const std::string structure = item(page_.structureFiles, i);
      if (y < g_.height / 4 - 2 * lh_) {
        Out(x, y, ground);
        Out(x + g_.width / 2, y, structure);
      } else if (!ellipsisDrawn) {
        Out(x, y, "...");
        ellipsisDrawn = true;
      }
      File(PadRight(ground, kFileListWidth) + structure);
    }
    Out(x, g_.height - lh_, c_.printed + page_.printDate);
  }

  void DrawFileNameRow() {
    block_ = PageTextBlock::kFileName;
    const int y = y0_;
    Text(xr_, y, c_.filename, true);
    const int valueX = xr_ + s_.TextWidth(c_.filename + " ");
    s_.SetBold(false);
    Out(valueX, y, FittedText(page_.fileName, g_.width - g_.rightMargin - valueX));
    File(Title() + c_.SummaryCaption + page_.fileName);
    for (const std::string& joined : page_.joinedFiles) {
      File(PadRight(c_.filename, kCaptionWidth) + joined);
    }
    if (!page_.landscape) {
      const int right = g_.width - g_.rightMargin;
      Row(xr_, y + lh_, c_.Device, page_.headerDeviceName, right);
      Row(xr_, y + 2 * lh_, c_.Device_serial_no, page_.headerDeviceSerialNo, right);
    }
  }

  // `text` as it fits into `width` pixels: a text too long loses characters in its middle,
  // marked by "...", so that its start and its end (a file's extension) stay readable.
  std::string FittedText(const std::string& text, int width) {
    if (s_.TextWidth(text) <= width) return text;
    // Where each character starts, so that no UTF-8 sequence is cut.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    const size_t count = starts.size();
    starts.push_back(text.size());
    for (size_t keep = count; keep-- > 0;) {
      const size_t head = (keep + 1) / 2;
      const std::string fitted =
          text.substr(0, starts[head]) + kCut + text.substr(starts[count - (keep - head)]);
      if (s_.TextWidth(fitted) <= width) return fitted;
    }
    return kCut;
  }

  void DateTimeRow(int y, const std::string& caption, const DateAndTime& value) {
    Text(x_, y, caption, true);
    Text(x_ + c1_, y, value.date, false);
    Out(x_ + c1_ + page_.dateTimeGap + s_.TextWidth(value.date), y, value.time);
    File(PadRight(caption, kCaptionWidth) + value.date + " " + value.time);
  }

  void DrawHeaderRows() {
    block_ = PageTextBlock::kHeader;
    x_ = g_.leftMargin;
    y_ = y0_;
    std::vector<std::function<void(int)>> rows;
    if (page_.peakData) {
      const bool part = page_.partRange;
      const int first = part ? page_.firstSelectedSample : 1;
      const int last = part ? page_.lastSelectedSample : page_.numberOfSamples;
      rows.push_back(
          [&, first](int y) { DateTimeRow(y, c_.Start_Date_Time, RowDateTime(page_, first)); });
      rows.push_back(
          [&, last](int y) { DateTimeRow(y, c_.End_Date_Time, RowDateTime(page_, last)); });
    } else {
      rows.push_back([&](int y) { Row(x_, y, c_.Date, page_.headerDate, HeaderRight()); });
      rows.push_back([&](int y) { Row(x_, y, c_.Time, page_.headerTime, HeaderRight()); });
    }
    rows.push_back([&](int y) { Row(x_, y, c_.Location, page_.headerLocation, HeaderRight()); });
    rows.push_back([&](int y) { Row(x_, y, c_.Client, page_.headerClient, HeaderRight()); });
    rows.push_back([&](int y) { Row(x_, y, c_.Company, page_.headerCompany, HeaderRight()); });
    rows.push_back([&](int y) { Row(x_, y, c_.Observer, page_.headerObserver, HeaderRight()); });
    if (page_.landscape) {
      rows.push_back([&](int y) { Row(x_, y, c_.Device, page_.headerDeviceName, HeaderRight()); });
      rows.push_back([&](int y) {
        Row(x_, y, c_.Device_serial_no, page_.headerDeviceSerialNo, HeaderRight());
      });
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) y_ += lh_;
      rows[i](y_);
    }
  }

  // The notes caption at (x, y) and each non-empty note one line below the one before; returns
  // the y of the last line drawn.
  int DrawNotes(int x, int y) {
    Text(x, y, c_.note, true);
    File(PadRight(c_.note, kCaptionWidth));
    for (const std::string& note : page_.notes) {
      if (note.empty()) continue;
      y += lh_;
      Text(x, y, note, false);
      File(note);
    }
    return y;
  }

  void DrawTimeSpan() {
    const int ys = y_;
    const int notesX = page_.landscape ? g_.width / 3 : g_.width / 2;
    const int notesY = g_.verticalUnit + (page_.landscape ? 2 : 5) * lh_;
    block_ = PageTextBlock::kNotes;
    DrawNotes(notesX, notesY);
    block_ = PageTextBlock::kHeader;
    const double step = page_.timeScaleFactor * page_.timeIncrement;
    const double t1 = (page_.firstSelectedSample - 1) * step;
    const double t2 = t1 + page_.numberOfSelectedSamples * step;
    const std::string span =
        c_.timestart + ReportSeconds(t1) + " s - " + c_.timeend + ReportSeconds(t2) + " s";
    Out(g_.leftMargin, ys + 2 * lh_, span);
    File(span);
  }

  std::string Head(char axis) const {
    std::string head(1, axis);
    if (page_.channelGroup > 0) head += std::to_string(page_.channelGroup);
    return head;
  }

  // One row of the results table: the caption, the X, Y and Z texts on the page and the row's
  // line of the summary file.
  struct TableRow {
    std::string caption;
    std::array<std::string, 3> texts;
    std::string line;
  };

  static TableRow ValuesRow(const std::string& caption, const std::string& fileCaption,
                            const std::array<double, 3>& values, int decimals) {
    TableRow row{caption, {}, PadRight(fileCaption, kCaptionWidth)};
    for (int i = 0; i < 3; ++i) {
      row.texts[i] = ReportFixed(values[i], decimals);
      row.line += ReportColumn(values[i], decimals);
    }
    return row;
  }

  static TableRow TextsRow(const std::string& caption, const std::array<std::string, 3>& texts,
                           const std::string& separator) {
    TableRow row{caption, texts, PadRight(caption, kCaptionWidth)};
    for (int i = 0; i < 3; ++i) row.line += (i > 0 ? separator : "") + texts[i];
    return row;
  }

  std::vector<TableRow> ResultRows() const {
    const ReportResults& r = page_.results;
    const int d = page_.peakDecimals;
    const int fd = page_.frequencyDecimals;
    const std::string unit = " [" + page_.amplitudeUnit + "]: ";
    const std::string peakCaption = page_.peakValueLabel + unit;
    std::vector<TableRow> rows;
    rows.push_back(ValuesRow(peakCaption, peakCaption, r.peakValues, d));
    if (page_.showDominantFrequency) {
      rows.push_back(ValuesRow(c_.dom_frequency, c_.dom_frequency, r.dominantFrequencies, fd));
    }
    if (page_.showZeroCrossingFrequency) {
      rows.push_back(ValuesRow(c_.ZC_frequency, c_.ZC_frequency, r.zeroCrossingFrequencies, fd));
    }
    if (page_.peakData) {
      std::array<std::string, 3> dates, times;
      for (int i = 0; i < 3; ++i) {
        const DateAndTime split = SplitDateTime(r.peakTimes[i]);
        dates[i] = split.date;
        times[i] = split.time;
      }
      rows.push_back(TextsRow(c_.Date, dates, " "));
      rows.push_back(TextsRow(c_.Time, times, "   "));
      return rows;
    }
    rows.push_back(ValuesRow(c_.time_rel_trigger, c_.time_rel_trigger, r.peakTimes, d));
    if (page_.kbValues) rows.push_back(ValuesRow("KBFmax: ", "KBFmax:", r.kbMaxima, d));
    if (page_.rmsValues) rows.push_back(ValuesRow("RMSmax: ", "RMSmax:", r.rmsMaxima, d));
    if (page_.showDisplacement && page_.velocityDimension) {
      const std::string caption = c_.PeakDisplacement + " [mm]:";
      rows.push_back(ValuesRow(caption, caption, r.maxDisplacements, d + 2));
    }
    if (page_.showAcceleration && page_.velocityDimension) {
      const std::string caption = c_.PeakAcceleration + " [g]:";
      rows.push_back(ValuesRow(caption, caption, r.maxAccelerations, d + 2));
    }
    if (page_.showDinBands) {
      const std::array<const std::string*, 3> bands{&c_.VB1, &c_.VB2, &c_.VB3};
      for (int b = 0; b < 3; ++b) {
        const std::string caption = *bands[b] + unit;
        rows.push_back(ValuesRow(
            caption, caption, {r.bandMaxima[b], r.bandMaxima[3 + b], r.bandMaxima[6 + b]}, d + 2));
      }
    }
    return rows;
  }

  // The value columns are C / 2 apart, or wider when a value drawn needs it, so that no two
  // values of a row touch.
  int ColumnStep(const std::vector<TableRow>& rows) {
    s_.SetBold(false);
    int widest = 0;
    for (const TableRow& row : rows) {
      for (const std::string& text : row.texts) widest = std::max(widest, s_.TextWidth(text));
    }
    return std::max(c2_, widest + s_.TextWidth(" "));
  }

  void DrawResults() {
    const std::vector<TableRow> rows = ResultRows();
    const int step = ColumnStep(rows);
    block_ = PageTextBlock::kResults;
    if (page_.landscape) {
      x_ = g_.width / 3;
      y_ = 3 * lh_ + g_.verticalUnit;
    } else {
      x_ = g_.leftMargin;
      y_ += 2 * lh_;
    }
    Text(x_, y_, c_.results, true);
    std::string heads(kHeadsIndent, ' ');
    for (int i = 0; i < 3; ++i) {
      const std::string head = Head(static_cast<char>('X' + i));
      Out(x_ + c1_ + i * step, y_, head);
      if (i > 0) heads += std::string(kResultColumnWidth - head.size(), ' ');
      heads += head;
    }
    File("");
    File(c_.results);
    File(heads);
    for (const TableRow& row : rows) {
      y_ += lh_;
      Text(x_, y_, row.caption, true);
      s_.SetBold(false);
      for (int i = 0; i < 3; ++i) Out(x_ + c1_ + i * step, y_, row.texts[i]);
      File(row.line);
    }
    DrawVectorSum();
  }

  void DrawVectorSum() {
    const ReportResults& r = page_.results;
    const int d = page_.peakDecimals;
    std::string pageTime, fileTime;
    if (page_.peakData) {
      const DateAndTime split = SplitDateTime(r.vectorSumPeakTime);
      pageTime = split.date + "    " + split.time;
      fileTime = split.date + "   " + split.time;
    } else {
      pageTime = fileTime = ReportFixed(r.vectorSumPeakTime, d) + " [s]";
    }
    y_ += lh_;
    Text(x_, y_, c_.peaksum, true);
    Text(x_ + c1_, y_,
         ReportFixed(r.vectorSumPeak, d) + " [" + page_.amplitudeUnit + "] " + c_.AtTime + " " +
             pageTime,
         false);
    File("");
    File(PadRight(c_.peaksum, kCaptionWidth) + ReportColumn(r.vectorSumPeak, d) + " [" +
         page_.amplitudeUnit + "]   " + fileTime);
  }

  void DrawFooter() {
    block_ = PageTextBlock::kFooter;
    const int y = g_.height - lh_;
    Out(g_.leftMargin, y, c_.printed + page_.printDate);
    const std::string pageText = c_.page + std::to_string(page_.pageNumber);
    Out(g_.width - s_.TextWidth(pageText) - g_.rightMargin, y, pageText);
    File(std::string(kClosingLineLength, '_'));
    File("");
  }

  ReportSurface& s_;
  const ReportPageContent& page_;
  const ReportCaptions& c_;
  const ReportPageGeometry& g_;
  int c1_ = 0, c2_ = 0, lh_ = 0;
  int y0_ = 0, xr_ = 0;
  int x_ = 0, y_ = 0;
  std::vector<std::string> lines_;
  PageTextBlock block_ = PageTextBlock::kHeader;
  PageTextAreas areas_{};
};

// A surface that measures as `measured` does and draws nothing.
class MeasuringSurface : public ReportSurface {
 public:
  explicit MeasuringSurface(ReportSurface& measured) : s_(measured) {}
  bool Bold() const override { return s_.Bold(); }
  void SetBold(bool bold) override { s_.SetBold(bold); }
  int FontSize() const override { return s_.FontSize(); }
  void SetFontSize(int size) override { s_.SetFontSize(size); }
  int TextWidth(const std::string& text) override { return s_.TextWidth(text); }
  int TextHeight(const std::string& text) override { return s_.TextHeight(text); }
  void TextOut(int, int, const std::string&) override {}

 private:
  ReportSurface& s_;
};

}  // namespace

ReportPageText DrawReportPageText(ReportSurface& surface, const ReportPageContent& page) {
  return PageComposer(surface, page).Compose();
}

PageTextAreas MeasureReportPageText(ReportSurface& surface, const ReportPageContent& page) {
  ReportPageContent unmoved = page;
  unmoved.textOffsets = {};
  MeasuringSurface measuring(surface);
  const bool bold = surface.Bold();
  PageTextAreas areas = PageComposer(measuring, unmoved).Compose().areas;
  surface.SetBold(bold);
  return areas;
}

std::array<PageOffset, kPageTextBlocks> TextOffsets(const PageTextAreas& measured,
                                                    const PageTextAreas& boxes) {
  std::array<PageOffset, kPageTextBlocks> offsets{};
  for (size_t i = 0; i < offsets.size(); ++i) {
    offsets[i] = {boxes[i].left - measured[i].left, boxes[i].top - measured[i].top};
  }
  return offsets;
}

std::string ReportFixed(double value, int decimals) {
  return FloatToStrF(value, TFloatFormat::ffFixed, 10, decimals);
}

std::string ReportSeconds(double value) { return FloatToStrF(value, TFloatFormat::ffFixed, 8, 2); }

std::string ReportColumn(double value, int decimals) {
  std::string text = FormatFixedWidth(value, kResultColumnWidth, decimals);
  // A value that fills its field or grows beyond it still stands apart from the one before.
  if (!text.empty() && text.front() != ' ') text.insert(0, 1, ' ');
  return text;
}

}  // namespace tembrix
