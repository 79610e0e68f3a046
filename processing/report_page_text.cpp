#include "processing/report_page_text.h"

#include <algorithm>
#include <functional>

#include "data/date_helpers.h"
#include "data/text_helpers.h"
#include "processing/report_text_wrap.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr const char* kColumnSample = "max. displacement [mm]:   ";
constexpr int kCaptionWidth = 25;
constexpr int kFileListWidth = 40;
constexpr int kHeadsIndent = 34;
constexpr int kResultColumnWidth = 10;
constexpr int kClosingLineLength = 80;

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

// A caption padded for the summary file, with one blank at least before the value that follows.
std::string FileCaption(const std::string& caption) {
  std::string padded = PadRight(caption, kCaptionWidth);
  if (padded.back() != ' ') padded += ' ';
  return padded;
}

// Where a row's value begins: beside its caption, or below it where one of its words would not
// fit beside it.
struct ValueStart {
  int x = 0;
  int line = 0;
  int captionLines = 1;
};

class PageComposer {
 public:
  // `tallest`: the height of the tallest text of the page as its fonts draw it.
  PageComposer(ReportSurface& surface, const ReportPageContent& page, int tallest)
      : s_(surface), page_(page), c_(page.captions), g_(page.geometry), tallest_(tallest) {}

  ReportPageText Compose() {
    xr_ = page_.landscape ? 2 * g_.width / 3 : g_.width / 2;
    SetUp();
    DrawTitle();
    y0_ = g_.verticalUnit / 2 + 2 * lh_;
    if (page_.transferFunctionPage) {
      DrawTransferFunctionPage();
    } else {
      DrawFileNameRow();
      DrawHeaderRows();
      if (page_.withEvent) {
        // Below the header rows: in landscape the results stand beside them.
        block_ = PageTextBlock::kNotes;
        const int right = page_.landscape ? HeaderRight() : g_.width - g_.rightMargin;
        y_ = DrawNotes(x_, y_ + lh_, right);
      }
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
    const int sample = s_.TextWidth(kColumnSample);
    c2_ = sample / 2;
    blank_ = s_.TextWidth(" ");
    // The values begin after the widest caption as drawn; a caption wider than two thirds of
    // the header column wraps instead.
    int widest = 0;
    for (const std::string& caption : RowCaptions())
      widest = std::max(widest, s_.TextWidth(caption));
    const int most = (HeaderRight() - g_.leftMargin) * 2 / 3;
    c1_ = std::max(sample, std::min(widest + blank_, most));
    lh_ = static_cast<int>(Round(std::max(s_.TextHeight("D"), tallest_) * 1.2));
  }

  // Every caption that stands before a value in a row of the page.
  std::vector<std::string> RowCaptions() const {
    std::vector<std::string> captions{
        c_.Date,    c_.Time,     c_.Start_Date_Time, c_.End_Date_Time,    c_.Location, c_.Client,
        c_.Company, c_.Observer, c_.Device,          c_.Device_serial_no, c_.peaksum};
    for (const TableRow& row : ResultRows()) captions.push_back(row.caption);
    return captions;
  }

  std::string Title() const {
    if (page_.withEvent && page_.withFFT) return page_.reportTitle;
    if (page_.withEvent) return page_.eventReportTitle;
    return page_.fftReportTitle;
  }

  void DrawTitle() {
    block_ = PageTextBlock::kTitle;
    s_.SetFontSize(s_.FontSize() * 2);
    const int step = static_cast<int>(Round(s_.TextHeight("D") * 1.2));
    int y = g_.verticalUnit / 4;
    for (const std::string& line : WrapText(s_, Title(), g_.width - 2 * g_.leftMargin)) {
      Out(g_.width / 2 - static_cast<int>(Round(s_.TextWidth(line) * 0.5)), y, line);
      y += step;
    }
    s_.SetBold(false);
    s_.SetFontSize(static_cast<int>(Round(s_.FontSize() * 0.5)));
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

  // `text` in lines of at most `width` pixels from (x, y) down, in the current style; returns
  // the number of lines.
  int Lines(int x, int y, const std::string& text, int width) {
    const std::vector<std::string> lines = WrapText(s_, text, width);
    for (size_t i = 0; i < lines.size(); ++i) Out(x, y + static_cast<int>(i) * lh_, lines[i]);
    return static_cast<int>(lines.size());
  }

  // Whether a value goes below its caption rather than `offset` beside it, in a column from x
  // to `right`: where a word of it would not fit beside the caption but fits below, or where
  // beside it would take more than two lines and below it fewer.
  bool ValueBelow(const std::string& value, int x, int offset, int right) {
    s_.SetBold(false);
    const int beside = right - x - offset;
    const int below = right - x;
    const int widest = WidestWord(s_, value);
    if (widest > beside) return widest <= below;
    const size_t besideLines = WrapText(s_, value, beside).size();
    return besideLines > 2 && WrapText(s_, value, below).size() < besideLines;
  }

  // The caption bold at (x, y), wrapped within `captionRoom`; returns where its value begins:
  // `offset` after x, or at x below the caption.
  ValueStart Caption(int x, int y, const std::string& caption, int captionRoom, int offset,
                     bool below) {
    s_.SetBold(true);
    const int captionLines = Lines(x, y, caption, captionRoom);
    s_.SetBold(false);
    if (below) return {x, captionLines, captionLines};
    return {x + offset, 0, captionLines};
  }

  // Caption bold at x, value normal `offset` after it or below it, each wrapped within its room
  // up to `right`; returns the number of lines the row takes.
  int Row(int x, int y, const std::string& caption, const std::string& value, int right, int offset,
          int captionRoom) {
    const ValueStart start =
        Caption(x, y, caption, captionRoom, offset, ValueBelow(value, x, offset, right));
    const int valueLines = Lines(start.x, y + start.line * lh_, value, right - start.x);
    return std::max(start.captionLines, start.line + valueLines);
  }
  // A row of the header block: caption at x, value at x + C; whole in the file.
  int HeaderRow(int x, int y, const std::string& caption, const std::string& value, int right) {
    File(FileCaption(caption) + value);
    return Row(x, y, caption, value, right, c1_, c1_ - blank_);
  }

  // Where the header rows end: before the results in landscape, the file name in portrait.
  int HeaderRight() const { return (page_.landscape ? g_.width / 3 : xr_) - g_.verticalUnit / 4; }

  void DrawTransferFunctionPage() {
    block_ = PageTextBlock::kHeader;
    const int x = g_.leftMargin;
    const int structureX = x + g_.width / 2;
    // Each list wraps its names within its half of the page.
    const int groundRoom = structureX - x - g_.verticalUnit / 4;
    const int structureRoom = g_.width - g_.rightMargin - structureX;
    s_.SetBold(false);
    const std::string heading = c_.transferfunction + " " + c_.derivedFrom;
    int y = y0_ + lh_ * Lines(x, y0_, heading, g_.width - g_.rightMargin - x);
    File(heading);
    const auto pair = [&](const std::string& ground, const std::string& structure) {
      y += lh_ * std::max(Lines(x, y, ground, groundRoom),
                          Lines(structureX, y, structure, structureRoom));
    };
    pair(c_.groundspectrum, c_.structurespectrum);
    File(PadRight(c_.groundspectrum, kFileListWidth) + c_.structurespectrum);
    const size_t pairs = std::max(page_.groundFiles.size(), page_.structureFiles.size());
    bool ellipsisDrawn = false;
    auto item = [](const std::vector<std::string>& list, size_t i) {
      return i < list.size() ? list[i] : std::string();
    };
    for (size_t i = 1; i < pairs; ++i) {
      const std::string ground = item(page_.groundFiles, i);
      const std::string structure = item(page_.structureFiles, i);
      if (y < g_.height / 4 - 2 * lh_) {
        pair(ground, structure);
      } else if (!ellipsisDrawn) {
        Out(x, y, "...");
        ellipsisDrawn = true;
      }
      File(PadRight(ground, kFileListWidth) + structure);
    }
    // The print date stands at the page's foot, below the spectrum charts: it is no part of the
    // text above them.
    block_ = PageTextBlock::kFooter;
    Out(x, g_.height - lh_, c_.printed + page_.printDate);
  }

  void DrawFileNameRow() {
    block_ = PageTextBlock::kFileName;
    const int right = g_.width - g_.rightMargin;
    s_.SetBold(true);
    const int offset = std::min(s_.TextWidth(c_.filename + " "), right - xr_);
    int y = y0_ + lh_ * Row(xr_, y0_, c_.filename, page_.fileName, right, offset, right - xr_);
    File(Title() + c_.SummaryCaption + page_.fileName);
    for (const std::string& joined : page_.joinedFiles) File(FileCaption(c_.filename) + joined);
    if (!page_.landscape) {
      y += lh_ * HeaderRow(xr_, y, c_.Device, page_.headerDeviceName, right);
      HeaderRow(xr_, y, c_.Device_serial_no, page_.headerDeviceSerialNo, right);
    }
  }

  int DateTimeRow(int y, const std::string& caption, const DateAndTime& value) {
    File(FileCaption(caption) + value.date + " " + value.time);
    s_.SetBold(false);
    const int wide = s_.TextWidth(value.date) + page_.dateTimeGap + s_.TextWidth(value.time);
    const ValueStart start =
        Caption(x_, y, caption, c1_ - blank_, c1_, x_ + c1_ + wide > HeaderRight());
    const int valueY = y + start.line * lh_;
    Out(start.x, valueY, value.date);
    Out(start.x + page_.dateTimeGap + s_.TextWidth(value.date), valueY, value.time);
    return std::max(start.captionLines, start.line + 1);
  }

  void DrawHeaderRows() {
    block_ = PageTextBlock::kHeader;
    x_ = g_.leftMargin;
    std::vector<std::function<int(int)>> rows;
    const auto row = [&](const std::string& caption, const std::string& value) {
      rows.push_back([this, caption, value](int y) {
        return HeaderRow(x_, y, caption, value, HeaderRight());
      });
    };
    if (page_.peakData) {
      const bool part = page_.partRange;
      const int first = part ? page_.firstSelectedSample : 1;
      const int last = part ? page_.lastSelectedSample : page_.numberOfSamples;
      rows.push_back([&, first](int y) {
        return DateTimeRow(y, c_.Start_Date_Time, RowDateTime(page_, first));
      });
      rows.push_back(
          [&, last](int y) { return DateTimeRow(y, c_.End_Date_Time, RowDateTime(page_, last)); });
    } else {
      row(c_.Date, page_.headerDate);
      row(c_.Time, page_.headerTime);
    }
    row(c_.Location, page_.headerLocation);
    row(c_.Client, page_.headerClient);
    row(c_.Company, page_.headerCompany);
    row(c_.Observer, page_.headerObserver);
    if (page_.landscape) {
      row(c_.Device, page_.headerDeviceName);
      row(c_.Device_serial_no, page_.headerDeviceSerialNo);
    }
    int y = y0_;
    for (const std::function<int(int)>& draw : rows) {
      const int lines = draw(y);
      y_ = y + (lines - 1) * lh_;
      y = y_ + lh_;
    }
  }

  // The notes caption at (x, y) and each non-empty note below the one before, wrapped within
  // `right`; returns the y of the last line drawn.
  int DrawNotes(int x, int y, int right) {
    File(FileCaption(c_.note));
    s_.SetBold(true);
    y += (Lines(x, y, c_.note, right - x) - 1) * lh_;
    for (const std::string& note : page_.notes) {
      if (note.empty()) continue;
      s_.SetBold(false);
      y += lh_;
      y += (Lines(x, y, note, right - x) - 1) * lh_;
      File(note);
    }
    return y;
  }

  void DrawTimeSpan() {
    const int ys = y_;
    const int notesX = page_.landscape ? g_.width / 3 : g_.width / 2;
    const int notesY = g_.verticalUnit + (page_.landscape ? 2 : 5) * lh_;
    // Beside the header rows: in landscape up to the file name's column.
    const int notesRight = page_.landscape ? xr_ - g_.verticalUnit / 4 : g_.width - g_.rightMargin;
    block_ = PageTextBlock::kNotes;
    DrawNotes(notesX, notesY, notesRight);
    block_ = PageTextBlock::kHeader;
    const double step = page_.timeScaleFactor * page_.timeIncrement;
    const double t1 = (page_.firstSelectedSample - 1) * step;
    const double t2 = t1 + page_.numberOfSelectedSamples * step;
    const std::string span =
        c_.timestart + ReportSeconds(t1) + " s - " + c_.timeend + ReportSeconds(t2) + " s";
    Lines(g_.leftMargin, ys + 2 * lh_, span, g_.width - g_.rightMargin - g_.leftMargin);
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
    TableRow row{caption, {}, FileCaption(fileCaption)};
    for (int i = 0; i < 3; ++i) {
      row.texts[i] = ReportFixed(values[i], decimals);
      row.line += ReportColumn(values[i], decimals);
    }
    return row;
  }

  static TableRow TextsRow(const std::string& caption, const std::array<std::string, 3>& texts,
                           const std::string& separator) {
    TableRow row{caption, texts, FileCaption(caption)};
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

  // The caption column and the value columns' step of the results table: C and C / 2, the
  // step wider where a value needs it so that no two values of a row touch, and both narrower
  // where the table would not fit the page (the captions then wrap).
  std::pair<int, int> TableColumns(const std::vector<TableRow>& rows, int room) {
    s_.SetBold(false);
    int widest = 0;
    for (const TableRow& row : rows) {
      for (const std::string& text : row.texts) widest = std::max(widest, s_.TextWidth(text));
    }
    const int least = widest + s_.TextWidth(" ");
    int step = std::max(c2_, least);
    int caption = c1_;
    if (caption + 3 * step > room) step = std::max(least, (room - caption) / 3);
    if (caption + 3 * step > room) caption = std::max(room - 3 * step, room / 4);
    return {caption, step};
  }

  void DrawResults() {
    const std::vector<TableRow> rows = ResultRows();
    block_ = PageTextBlock::kResults;
    if (page_.landscape) {
      x_ = g_.width / 3;
      y_ = 3 * lh_ + g_.verticalUnit;
    } else {
      x_ = g_.leftMargin;
      y_ += 2 * lh_;
    }
    const int right = g_.width - g_.rightMargin;
    const auto [caption, step] = TableColumns(rows, right - x_);
    s_.SetBold(true);
    const int resultLines = Lines(x_, y_, c_.results, caption - blank_);
    std::string heads(kHeadsIndent, ' ');
    for (int i = 0; i < 3; ++i) {
      const std::string head = Head(static_cast<char>('X' + i));
      Out(x_ + caption + i * step, y_, head);
      if (i > 0) heads += std::string(kResultColumnWidth - head.size(), ' ');
      heads += head;
    }
    y_ += (resultLines - 1) * lh_;
    File("");
    File(c_.results);
    File(heads);
    for (const TableRow& row : rows) {
      y_ += lh_;
      const ValueStart start = Caption(x_, y_, row.caption, caption - blank_, caption, false);
      for (int i = 0; i < 3; ++i) Out(x_ + caption + i * step, y_, row.texts[i]);
      y_ += (start.captionLines - 1) * lh_;
      File(row.line);
    }
    DrawVectorSum(caption);
  }

  void DrawVectorSum(int caption) {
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
    const std::string value = ReportFixed(r.vectorSumPeak, d) + " [" + page_.amplitudeUnit + "] " +
                              c_.AtTime + " " + pageTime;
    y_ +=
        (Row(x_, y_, c_.peaksum, value, g_.width - g_.rightMargin, caption, caption - blank_) - 1) *
        lh_;
    File("");
    File(FileCaption(c_.peaksum) + ReportColumn(r.vectorSumPeak, d) + " [" + page_.amplitudeUnit +
         "]   " + fileTime);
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
  const int tallest_;
  int c1_ = 0, c2_ = 0, lh_ = 0, blank_ = 0;
  int y0_ = 0, xr_ = 0;
  int x_ = 0, y_ = 0;
  std::vector<std::string> lines_;
  PageTextBlock block_ = PageTextBlock::kHeader;
  PageTextAreas areas_{};
};

// A surface that measures as `measured` does and draws nothing, noting the height of the tallest
// text it is given at the font size it started with.
class MeasuringSurface : public ReportSurface {
 public:
  explicit MeasuringSurface(ReportSurface& measured) : s_(measured), size_(measured.FontSize()) {}
  int Tallest() const { return tallest_; }
  bool Bold() const override { return s_.Bold(); }
  void SetBold(bool bold) override { s_.SetBold(bold); }
  int FontSize() const override { return s_.FontSize(); }
  void SetFontSize(int size) override { s_.SetFontSize(size); }
  int TextWidth(const std::string& text) override { return s_.TextWidth(text); }
  int TextHeight(const std::string& text) override { return s_.TextHeight(text); }
  void TextOut(int, int, const std::string& text) override {
    if (s_.FontSize() == size_) tallest_ = std::max(tallest_, s_.TextHeight(text));
  }

 private:
  ReportSurface& s_;
  const int size_;
  int tallest_ = 0;
};

// The height of the page's tallest text in the header font, as the fonts that draw it need it.
int TallestText(ReportSurface& surface, const ReportPageContent& page) {
  MeasuringSurface measuring(surface);
  const bool bold = surface.Bold();
  PageComposer(measuring, page, 0).Compose();
  surface.SetBold(bold);
  return measuring.Tallest();
}

}  // namespace

ReportPageText DrawReportPageText(ReportSurface& surface, const ReportPageContent& page) {
  return PageComposer(surface, page, TallestText(surface, page)).Compose();
}

PageTextAreas MeasureReportPageText(ReportSurface& surface, const ReportPageContent& page) {
  ReportPageContent unmoved = page;
  unmoved.textOffsets = {};
  MeasuringSurface measuring(surface);
  const bool bold = surface.Bold();
  PageTextAreas areas =
      PageComposer(measuring, unmoved, TallestText(surface, unmoved)).Compose().areas;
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
