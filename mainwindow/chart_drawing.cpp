// Drawing one trace of the current measurement, or its spectrum, into a chart, with the result
// values that drawing records for the report, the file overview and the compliance chart. The
// options are the option dialogs' choices as the run that draws took them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/display_options.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/chart_captions.h"
#include "processing/component_traces.h"
#include "processing/peak_wave_values.h"
#include "processing/report_layout.h"
#include "processing/result_values.h"
#include "processing/run_results.h"
#include "processing/shown_values.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr int kVectorSumIndex = 4;
constexpr int kAuxIndex = 5;
constexpr int kLeastTicks = 3;
constexpr double kBandHalfWidth = 0.4;
constexpr double kHoursPerDay = 24.0;

struct ValueRange {
  double low;
  double high;
};

// One drawing as ShowData has resolved it from its arguments and the windows.
struct ChartRequest {
  TRChart* chart = nullptr;
  std::string caption;  // with its channel-group digit
  int index = 1;
  bool waveData = true;
  int decimals = 2;
  bool colored = false;
  bool grid = false;
};

template <typename Value>
double ValueAt(const std::vector<Value>& values, int64_t index) {
  return index >= 1 && index < static_cast<int64_t>(values.size()) ? values[index] : 0.0;
}

// "manual" takes both limits from their edits; with one of them empty it falls back to
// "automatic max.", which the dialog then shows as its choice with the limits it takes.
ValueRange AmplitudeRange(const AmplitudeScale& scale, ValueRange automatic,
                          ValueRange automaticMax) {
  switch (scale.choice) {
    case kAutomaticScaleItem:
      return automatic;
    case kManualScaleItem:
      if (!scale.min.empty() && !scale.max.empty()) {
        const double low = StrToFloat(scale.min);
        return {low, StrToFloat(scale.max)};
      }
      Vibration_Display_Filtering_Form->ChooseAutomaticMaxScale(scale.axis);
      return automaticMax;
    default:
      return automaticMax;
  }
}

void SetDataLook(TRChart& chart, const ChartRequest& request) {
  chart.SetGridStyle(request.grid ? TGridStyle::gsDotLines : TGridStyle::gsNone);
  if (!request.colored) {
    chart.SetDataColor(clBlack);
    return;
  }
  // The other charts keep the colour they have.
  static constexpr TColor kComponentColours[] = {clBlack, clBlue, clLime, clRed};
  if (request.index >= 1 && request.index <= 3) {
    chart.SetDataColor(kComponentColours[request.index]);
  }
}

// Bars of the octave or third-octave bands; returns the caption values of the largest band.
BandCaptionValues DrawBandSpectrum(TRChart& chart, const TSingleDynArray& spectrum,
                                   FrequencySpectrumArt art, bool automaticScale) {
  const bool thirdOctave = IsThirdOctaveArt(art);
  const int bands = thirdOctave ? kThirdOctaveBands : kOctaveBands;
  const BandSpectrum values = ComputeBandSpectrum(thirdOctave, spectrum, art);
  const double largest = values.values[values.largestBand];
  chart.Scale1X().SetRange(0, bands + 1);
  if (automaticScale) chart.Scale1Y().SetRangeHigh(largest);
  for (int band = 1; band <= bands; ++band) {
    chart.Rectangle(band - kBandHalfWidth, 0, band + kBandHalfWidth, values.values[band]);
  }
  const int labelStep =
      thirdOctave ? ThirdOctaveLabelStep(chart.Width(), chart.Scale1X().Font().Size()) : 1;
  chart.Scale1X().SetLabelType(TLabelType::ftUserText);
  chart.Scale1X().SetUserTickText(BandTickText(thirdOctave, labelStep));
  chart.Scale1X().SetMinTicks(0);

  BandCaptionValues caption;
  caption.centre = thirdOctave ? ThirdOctaveBandCentres[values.largestBand]
                               : OctaveBandCentres[values.largestBand];
  caption.maximum = largest;
  if (art == FrequencySpectrumArt::kOctaveRMS || art == FrequencySpectrumArt::kThirdOctaveRMS) {
    caption.rss = values.rss;
  }
  return caption;
}

// The shown spectrum values as one line from the origin.
void DrawLineSpectrum(TRChart& chart, const TSingleDynArray& spectrum) {
  chart.SetLineWidth(1);
  const int first = std::max(SpectrumFirstBin, 1);
  const int last = HeldCount(spectrum, SpectrumFirstBin + SpectrumBinCount - 1);
  chart.MoveTo(0, 0);
  chart.Trace({.Values = &spectrum,
               .First = first,
               .Count = last - first + 1,
               .OriginIndex = 1,
               .Dx = FrequencyIncrement});
}

// Peak-data rows in groups of "average nr.": a bar, a line point or a dot per group, at the time
// of its last row, of the group's largest value or its mean. Bars and line points go into one
// line: a bar is a stroke up from the zero line and back, so a record of thousands of rows, which
// the chart thins to what each pixel column shows, keeps every bar; strokes of their own, with
// gaps between them, vanish in that thinning.
void DrawPeakRows(TRChart& chart, const TSingleDynArray& samples, int first, int count,
                  const DisplayChoices& options) {
  const int display = options.peakDisplayType;
  const int penSize = options.peakPenSize;
  if (display != kDotsDisplayItem) chart.SetLineWidth(penSize);
  const int average = std::max(options.peakAverage, 1);
  const bool useLargest = options.peakLargestOfGroup;
  const bool bars = display == kHistogramDisplayItem;
  std::vector<double> times;
  std::vector<double> values;
  if (display != kDotsDisplayItem) {
    const size_t points = static_cast<size_t>(count / average) * (bars ? 3 : 1);
    times.reserve(points);
    values.reserve(points);
  }
  for (int k = average; k <= count; k += average) {
    double largest = 0.0;
    double sum = 0.0;
    for (int j = k - average + 1; j <= k; ++j) {
      const double value = samples[first - 1 + j];
      largest = std::max(largest, value);
      sum += value;
    }
    const double value = useLargest ? largest : sum / average;
    const double time = ValueAt(SampleTimes, first - 1 + k);
    if (display == kDotsDisplayItem) {
      chart.Text(time, value, static_cast<int>(Round(penSize * ChartScaleFactors.f1)), "o");
    } else if (bars) {
      times.insert(times.end(), {time, time, time});
      values.insert(values.end(), {0.0, value, 0.0});
    } else {
      times.push_back(time);
      values.push_back(value);
    }
  }
  // The line starts at the first group, not at the chart's origin far off its time axis.
  chart.Polyline(std::move(times), std::move(values));
}

// The samples stay where they are: the chart reads them whenever it draws, and the measurement's
// arrays outlive the chart's items, which the next drawing clears.
void DrawWave(TRChart& chart, const TSingleDynArray& samples, int first, int count) {
  if (count <= 0) return;
  const TRChartSamples trace{.Values = &samples,
                             .First = first + 1,
                             .Count = count - 1,
                             .OriginIndex = 1,
                             .X0 = TimeDelay,
                             .Dx = TimeScaleFactor * TimeIncrement};
  chart.MoveTo(trace.XOf(first), samples[first]);
  chart.Trace(trace);
}

void SetTimeAxis(TRScale& scale, bool waveData, int first, int last) {
  if (!waveData) {
    const double start = ValueAt(SampleTimes, first);
    const double end = ValueAt(SampleTimes, last);
    scale.SetCaption("");
    scale.SetLabelType(TLabelType::ftDateTime);
    scale.SetRange(start, end);
    const int64_t hours = Trunc((end - start) * kHoursPerDay);
    scale.SetMinTicks(static_cast<int>(std::clamp<int64_t>(hours, kLeastTicks, INT32_MAX)));
    return;
  }
  const double interval = TimeScaleFactor * TimeIncrement;
  scale.SetCaption("time in s");
  scale.SetLabelType(TLabelType::ftNum);
  scale.SetRange((first - 1) * interval + TimeDelay, (last - 1) * interval + TimeDelay);
  scale.SetMinTicks(kLeastTicks);
}

// The spectrum's shown values (all, or the frequency range of "part") as a line or as bands.
// Returns the dominant frequency, which the slot records.
double DrawSpectrumChart(const ChartRequest& request, const TSingleDynArray& spectrum,
                         const DisplayChoices& display) {
  TRChart& chart = *request.chart;
  TRScale& frequencyAxis = chart.Scale1X();
  if (display.partSpectrumRange) {
    const double lower = StrToFloat(display.spectrumMin);
    frequencyAxis.SetRange(lower, StrToFloat(display.spectrumMax));
    SetShownSpectrumWindow(true, frequencyAxis.RangeLow(), frequencyAxis.RangeHigh());
  } else {
    SetShownSpectrumWindow(false, 0, 0);
    frequencyAxis.SetRange(0, (SpectrumLastBin - 1) * double{FrequencyIncrement});
  }
  chart.Scale1Y().SetRange(0, 1);
  chart.ClearGraf();
  const DominantValue dominant = FindDominantValue(spectrum).value_or(DominantValue{});
  const ValueRange amplitude =
      AmplitudeRange(display.spectrumScale, {0, dominant.amplitude}, {0, SpectrumMaximum});
  chart.Scale1Y().SetRange(amplitude.low, amplitude.high);
  SetDataLook(chart, request);
  frequencyAxis.SetMinTicks(kLeastTicks);
  frequencyAxis.SetLabelType(TLabelType::ftNum);
  frequencyAxis.SetUserTickText("");
  const FrequencySpectrumArt art = display.spectrum.art;
  if (IsOctaveArt(art) || IsThirdOctaveArt(art)) {
    const bool automaticScale = display.spectrumScale.choice == kAutomaticScaleItem;
    const BandCaptionValues bands = DrawBandSpectrum(chart, spectrum, art, automaticScale);
    chart.SetCaption(BandSpectrumCaption(
        request.index, IsThirdOctaveArt(art),
        CaptionWithValues ? std::optional<BandCaptionValues>(bands) : std::nullopt,
        request.decimals));
  } else {
    DrawLineSpectrum(chart, spectrum);
    chart.SetCaption(CaptionWithValues ? SpectrumCaption(request.caption, dominant.frequency,
                                                         dominant.amplitude, request.decimals)
                                       : request.caption);
  }
  chart.ShowGraf();
  return dominant.frequency;
}

void DrawTimeSeriesChart(const ChartRequest& request, const TSingleDynArray& samples, int first,
                         int last, TimeSeriesCaptionValues values, const DisplayChoices& display) {
  TRChart& chart = *request.chart;
  SetTimeAxis(chart.Scale1X(), request.waveData, first, last);
  ValueRange amplitude = AmplitudeRange(display.timeSeriesScale, {-values.peak, values.peak},
                                        {-TimeSeriesMaximum, TimeSeriesMaximum});
  if (request.index == kVectorSumIndex || !request.waveData) amplitude.low = 0;
  chart.Scale1Y().SetRange(amplitude.low, amplitude.high);
  chart.ClearGraf();
  chart.SetLineWidth(1);
  SetDataLook(chart, request);
  if (request.waveData) {
    DrawWave(chart, samples, first, last - first + 1);
  } else {
    DrawPeakRows(chart, samples, first, last - first + 1, display);
  }
  if (request.waveData && request.index <= 3) {
    if (display.kbValues) values.kbfMaximum = KBFMaxima[request.index];
    if (display.rmsValues) values.rmsMaximum = RMSMaxima[request.index];
  }
  chart.SetCaption(CaptionWithValues ? TimeSeriesCaption(request.caption, values, request.decimals)
                                     : request.caption);
  chart.ShowGraf();
}

}  // namespace

bool TVibration_Monitoring_Form::RecordSlotResults(const MeasureSingle& Trace,
                                                   const TSingleDynArray& Spectrum, int Index) {
  return RecordSlotResults(Trace, Spectrum, Index, CurrentRunChoices());
}

bool TVibration_Monitoring_Form::RecordSlotResults(const MeasureSingle& Trace,
                                                   const TSingleDynArray& Spectrum, int Index,
                                                   const RunChoices& choices) {
  // A trace shorter than the selected range (the vector sum of an earlier run, on the file
  // overview's road) is read as far as it goes.
  const int last = HeldCount(Trace.TraceDataSingle, LastSelectedSample);
  if (NumberOfSelectedSamples <= 0 || FirstSelectedSample < 1 || last < FirstSelectedSample) {
    return false;
  }
  if (Index < 1 || Index > kAuxIndex) return false;
  const int slot = ResultSlot(Index);
  RecordTraceResults(slot, SlotResults(slot, Trace.TraceDataSingle, ChosenResultsOptions(choices)),
                     Spectrum, !PeakDataChosen());
  if (Index == 1 && choices.report.showDinBands) RecordBandMaxima();
  return true;
}

void TVibration_Monitoring_Form::ShowData(const MeasureSingle& Trace,
                                          const TSingleDynArray& Spectrum, TRChart& Chart,
                                          bool AsSpectrum, const std::string& Caption, int Index) {
  ShowData(Trace, Spectrum, Chart, AsSpectrum, Caption, Index, CurrentRunChoices());
}

void TVibration_Monitoring_Form::ShowData(const MeasureSingle& Trace,
                                          const TSingleDynArray& Spectrum, TRChart& Chart,
                                          bool AsSpectrum, const std::string& Caption, int Index,
                                          const RunChoices& choices) {
  const DisplayChoices& display = choices.display;
  const int first = FirstSelectedSample;
  const int last = HeldCount(Trace.TraceDataSingle, LastSelectedSample);
  if (NumberOfSelectedSamples <= 0 || first < 1 || last < first) return;
  if (Index < 1 || Index > kAuxIndex) return;

  ChartRequest request;
  request.chart = &Chart;
  // The transfer function's spectra are no channel group's.
  request.caption =
      WithChannelGroupDigit(Caption, TransferFunctionModeOn() ? 1 : ShownChannelGroup());
  request.index = Index;
  request.waveData = !PeakDataChosen();
  request.decimals = choices.report.peakDecimals;
  request.colored = display.colored;
  request.grid = display.grid;
  const int dimension =
      request.waveData ? display.workingDimension : ChosenItem(*OriginalVelocityGroupBox);
  const AmplitudeTexts units = AmplitudeTextsFor(dimension, Index);
  AmplitudeUnit = units.unit;
  PeakValueLabel = units.peakLabel;
  RecordSlotResults(Trace, Spectrum, Index, choices);

  const int slot = ResultSlot(Index);
  const bool recordsWave = Index != kVectorSumIndex;
  if (AsSpectrum) {
    const double dominantFrequency = DrawSpectrumChart(request, Spectrum, display);
    if (recordsWave) DominantFrequencies[slot] = dominantFrequency;
    return;
  }
  TimeSeriesCaptionValues values;
  values.peakLabel = PeakValueLabel;
  values.peak = PeakValues[slot];
  values.unit = AmplitudeUnit;
  if (request.waveData && IsWaveData && recordsWave) {
    values.zeroCrossingFrequency = ZeroCrossingFrequencies[slot];
  }
  DrawTimeSeriesChart(request, Trace.TraceDataSingle, first, last, values, display);
}

TraceResultsOptions TVibration_Monitoring_Form::ChosenResultsOptions(
    const RunChoices& choices) const {
  TraceResultsOptions options;
  options.waveData = !PeakDataChosen();
  // Peak data have no wave to derive from: their options are not read.
  if (options.waveData) options.wave = ChosenPeakWaveOptions(choices.display, choices.report);
  return options;
}

void TVibration_Monitoring_Form::ClearAllCharts() {
  for (const ChartDescription& description : kCharts) Chart(description.slot)->ClearGraf();
}

}  // namespace tembrix
