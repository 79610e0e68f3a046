// Drawing one trace of the current measurement, or its spectrum, into a chart. The values drawn and
// captioned are the run's results, which the drawing only shows; the options are the option
// dialogs' choices as the run that draws took and resolved them.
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
#include "processing/peak_rows.h"
#include "processing/peak_wave_values.h"
#include "processing/report_layout.h"
#include "processing/result_values.h"
#include "processing/run_results.h"
#include "processing/shown_values.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr int kLeastTicks = 3;
constexpr double kBandHalfWidth = 0.4;
constexpr double kHoursPerDay = 24.0;
constexpr double kMillisecondsPerDay = 86400000.0;

struct ValueRange {
  double low;
  double high;
};

// One drawing as ShowData has resolved it from its arguments and the windows.
struct ChartRequest {
  TRChart* chart = nullptr;
  std::string caption;  // with its channel-group digit
  Component component = Component::kX;
  bool waveData = true;
  int decimals = 2;
  bool colored = false;
  bool grid = false;
  bool captionValues = true;  // the caption carries the result values
};

template <typename Value>
double ValueAt(const std::vector<Value>& values, int64_t index) {
  return index >= 1 && index < static_cast<int64_t>(values.size()) ? values[index] : 0.0;
}

ValueRange AmplitudeRange(const AmplitudeLimits& scale, ValueRange automatic,
                          ValueRange automaticMax) {
  switch (scale.choice) {
    case kAutomaticScaleItem:
      return automatic;
    case kManualScaleItem:
      return {scale.min, scale.max};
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
  static constexpr ComponentValues<TColor, Component::kZ> kComponentColours = {
      {clBlack, clBlue, clLime, clRed}};
  if (request.component <= Component::kZ) {
    chart.SetDataColor(kComponentColours[request.component]);
  }
}

// Bars of the octave or third-octave bands.
void DrawBandSpectrum(TRChart& chart, const BandSpectrum& values, FrequencySpectrumArt art,
                      bool automaticScale) {
  const bool thirdOctave = IsThirdOctaveArt(art);
  const int bands = thirdOctave ? kThirdOctaveBands : kOctaveBands;
  chart.Scale1X().SetRange(0, bands + 1);
  if (automaticScale) chart.Scale1Y().SetRangeHigh(values.values[values.largestBand]);
  for (int band = 1; band <= bands; ++band) {
    chart.Rectangle(band - kBandHalfWidth, 0, band + kBandHalfWidth, values.values[band]);
  }
  const int labelStep =
      thirdOctave ? ThirdOctaveLabelStep(chart.Width(), chart.Scale1X().Font().Size()) : 1;
  chart.Scale1X().SetLabelType(TLabelType::ftUserText);
  chart.Scale1X().SetUserTickText(BandTickText(thirdOctave, labelStep));
  chart.Scale1X().SetMinTicks(0);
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

// Peak-data rows as the run grouped them: a bar, a line point or a dot per group. Bars and line
// points go into one line: a bar is a stroke up from the zero line and back, so a record of
// thousands of rows, which the chart thins to what each pixel column shows, keeps every bar;
// strokes of their own, with gaps between them, vanish in that thinning.
void DrawPeakRows(TRChart& chart, const PeakRowGroups& groups, const DisplayChoices& options) {
  const int display = options.peakDisplayType;
  const int penSize = options.peakPenSize;
  const size_t count = groups.times.size();
  if (display == kDotsDisplayItem) {
    const int size = static_cast<int>(Round(penSize * ChartScaleFactors.f1));
    for (size_t g = 0; g < count; ++g) chart.Text(groups.times[g], groups.values[g], size, "o");
    return;
  }
  chart.SetLineWidth(penSize);
  if (display != kHistogramDisplayItem) {
    // The line starts at the first group, not at the chart's origin far off its time axis.
    chart.Polyline(groups.times, groups.values);
    return;
  }
  std::vector<double> times;
  std::vector<double> values;
  times.reserve(3 * count);
  values.reserve(3 * count);
  for (size_t g = 0; g < count; ++g) {
    const double time = groups.times[g];
    times.insert(times.end(), {time, time, time});
    values.insert(values.end(), {0.0, groups.values[g], 0.0});
  }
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

// Peak-data bars stand at their group's last row, `rowsPerGroup` rows apart: the axis reaches half
// a bar beyond the first and the last, so that neither is drawn on the frame.
void SetTimeAxis(TRScale& scale, bool waveData, int first, int last, const PeakRowGroups& groups,
                 int rowsPerGroup) {
  if (!waveData) {
    double start = ValueAt(SampleTimes, first);
    double end = ValueAt(SampleTimes, last);
    const double rowSpacing =
        last > first ? (end - start) / (last - first) : TimeIncrement / kMillisecondsPerDay;
    const double halfBar = std::max(rowSpacing, 0.0) * std::max(rowsPerGroup, 1) / 2;
    if (!groups.times.empty()) {
      start = std::min(start, groups.times.front() - halfBar);
      end = std::max(end, groups.times.back() + halfBar);
    }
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

// The spectrum's shown values (all, or the frequency range of "part") as a line or as bands, with
// the results of the shown window.
void DrawSpectrumChart(const ChartRequest& request, const TSingleDynArray& spectrum,
                       const SpectrumResults& results, const DisplayChoices& display,
                       const ChartScales& view) {
  TRChart& chart = *request.chart;
  TRScale& frequencyAxis = chart.Scale1X();
  if (view.spectrumRange.part) {
    frequencyAxis.SetRange(view.spectrumRange.lowerHz, view.spectrumRange.upperHz);
  } else {
    frequencyAxis.SetRange(0, (SpectrumLastBin - 1) * double{FrequencyIncrement});
  }
  chart.Scale1Y().SetRange(0, 1);
  chart.ClearGraf();
  const DominantValue& dominant = results.dominant;
  const ValueRange amplitude =
      AmplitudeRange(view.spectrum, {0, dominant.amplitude}, {0, SpectrumMaximum});
  chart.Scale1Y().SetRange(amplitude.low, amplitude.high);
  SetDataLook(chart, request);
  frequencyAxis.SetMinTicks(kLeastTicks);
  frequencyAxis.SetLabelType(TLabelType::ftNum);
  frequencyAxis.SetUserTickText("");
  const FrequencySpectrumArt art = display.spectrum.art;
  if (results.bands) {
    DrawBandSpectrum(chart, *results.bands, art, view.spectrum.choice == kAutomaticScaleItem);
  } else {
    DrawLineSpectrum(chart, spectrum);
  }
  chart.SetCaption(SpectrumChartCaption(request.caption, request.component, results, art,
                                        request.captionValues, request.decimals));
  chart.ShowGraf();
}

// A trace shorter than the selected range (the vector sum of an earlier run, on the file
// overview's road) is read as far as it goes; one that ends before it shows nothing.
bool ShowsSelectedSamples(const MeasureSingle& trace) {
  const int last = HeldCount(trace.TraceDataSingle, LastSelectedSample);
  return NumberOfSelectedSamples > 0 && FirstSelectedSample >= 1 && last >= FirstSelectedSample;
}

void DrawTimeSeriesChart(const ChartRequest& request, const TSingleDynArray& samples, int first,
                         int last, const TraceResults& results,
                         const TimeSeriesCaptionValues& values, const DisplayChoices& display,
                         const ChartScales& view) {
  TRChart& chart = *request.chart;
  SetTimeAxis(chart.Scale1X(), request.waveData, first, last, results.rows, display.peakAverage);
  ValueRange amplitude = AmplitudeRange(view.timeSeries, {-values.peak, values.peak},
                                        {-TimeSeriesMaximum, TimeSeriesMaximum});
  if (request.component == Component::kVectorSum || !request.waveData) amplitude.low = 0;
  chart.Scale1Y().SetRange(amplitude.low, amplitude.high);
  chart.ClearGraf();
  chart.SetLineWidth(1);
  SetDataLook(chart, request);
  if (request.waveData) {
    DrawWave(chart, samples, first, last - first + 1);
  } else {
    DrawPeakRows(chart, results.rows, display);
  }
  chart.SetCaption(request.captionValues
                       ? TimeSeriesCaption(request.caption, values, request.decimals)
                       : request.caption);
  chart.ShowGraf();
}

}  // namespace

ChartScales TVibration_Monitoring_Form::ResolveChartScales(const DisplayChoices& display,
                                                           bool timeSeries, bool spectra) {
  ChartScales view;
  // A manual scale without both limits is drawn as "automatic max.", and the dialog says so.
  if (timeSeries) {
    view.timeSeries = ResolveAmplitudeScale(display.timeSeriesScale);
    if (view.timeSeries.fellBack) {
      Vibration_Display_Filtering_Form->ChooseAutomaticMaxScale(AmplitudeAxis::kTimeSeries);
    }
  }
  if (spectra) {
    view.spectrumRange = ChosenSpectrumRange(display);
    view.spectrum = ResolveAmplitudeScale(display.spectrumScale);
    if (view.spectrum.fellBack) {
      Vibration_Display_Filtering_Form->ChooseAutomaticMaxScale(AmplitudeAxis::kSpectrum);
    }
  }
  return view;
}

const RunResults* TVibration_Monitoring_Form::CompletedShownResults(const RunChoices& choices) {
  if (!shownResults_) return nullptr;
  RunResults& results = *shownResults_;
  const TraceResultsOptions options = ChosenResultsOptions(choices);
  if (!(results.options == options)) {
    RunResults traces = ComputeRunResults(options);
    results.options = traces.options;
    results.traces = std::move(traces.traces);
  }
  if (PeakDataChosen() || NumberOfSamples <= 0) return &results;
  const SpectrumWindow window{ChosenSpectrumRange(choices.display), choices.display.spectrum.art};
  if (!results.HoldsSpectra(window)) ComputeRunSpectrumResults(results, window);
  // The shown window is the one the results hold: readers of the shown bins go through it.
  SetShownSpectrumWindow(window.range);
  if (choices.report.showDinBands && !results.bandMaxima) {
    results.bandMaxima = ComputeRangeBandMaxima(FirstSelectedSample, NumberOfSelectedSamples);
  }
  ComputeRunningValues(choices.display);
  TakeRunningValues(choices.display, results);
  return &results;
}

void TVibration_Monitoring_Form::ShowData(const MeasureSingle& Trace,
                                          const TSingleDynArray& Spectrum, TRChart& Chart,
                                          bool AsSpectrum, const std::string& Caption,
                                          Component Index) {
  // Drawn outside a run: the chart's own choices are resolved as a run's would be, for a chart
  // that shows something of the record shown.
  if (!ShowsSelectedSamples(Trace)) return;
  const RunChoices choices = CurrentRunChoices();
  const RunResults* results = CompletedShownResults(choices);
  if (results == nullptr) return;
  ShowData(Trace, Spectrum, Chart, AsSpectrum, Caption, Index, choices,
           ResolveChartScales(choices.display, !AsSpectrum, AsSpectrum), *results,
           CaptionWithValues);
}

void TVibration_Monitoring_Form::ShowData(const MeasureSingle& Trace,
                                          const TSingleDynArray& Spectrum, TRChart& Chart,
                                          bool AsSpectrum, const std::string& Caption,
                                          Component Index, const RunChoices& choices,
                                          const ChartScales& view, const RunResults& results,
                                          bool captionValues) {
  if (!ShowsSelectedSamples(Trace)) return;
  const DisplayChoices& display = choices.display;
  const int first = FirstSelectedSample;
  const int last = HeldCount(Trace.TraceDataSingle, LastSelectedSample);

  ChartRequest request;
  request.chart = &Chart;
  // The transfer function's spectra are no channel group's.
  request.caption =
      WithChannelGroupDigit(Caption, TransferFunctionModeOn() ? 1 : ShownChannelGroup());
  request.component = Index;
  request.waveData = !PeakDataChosen();
  request.decimals = choices.report.peakDecimals;
  request.colored = display.colored;
  request.grid = display.grid;
  request.captionValues = captionValues;
  const int dimension =
      request.waveData ? display.workingDimension : ChosenItem(*OriginalVelocityGroupBox);
  const AmplitudeTexts units = AmplitudeTextsFor(dimension, Index);
  AmplitudeUnit = units.unit;
  PeakValueLabel = units.peakLabel;

  if (AsSpectrum) {
    // The vector sum goes with Z's spectrum.
    const Component spectrum = Index == Component::kVectorSum ? Component::kZ : Index;
    DrawSpectrumChart(request, Spectrum, results.spectra[spectrum], display, view);
    return;
  }
  const TraceResults& trace = results.traces[Index];
  TimeSeriesCaptionValues values;
  values.peakLabel = PeakValueLabel;
  values.peak = std::fabs(trace.peak.value);
  values.unit = AmplitudeUnit;
  if (request.waveData && IsWaveData && Index != Component::kVectorSum) {
    values.zeroCrossingFrequency = trace.wave.zeroCrossingFrequency;
  }
  if (request.waveData && Index <= Component::kZ) {
    if (display.kbValues) values.kbfMaximum = results.kbfMaxima[Index];
    if (display.rmsValues) values.rmsMaximum = results.rmsMaxima[Index];
  }
  DrawTimeSeriesChart(request, Trace.TraceDataSingle, first, last, trace, values, display, view);
}

TraceResultsOptions TVibration_Monitoring_Form::ChosenResultsOptions(
    const RunChoices& choices) const {
  TraceResultsOptions options;
  options.waveData = !PeakDataChosen();
  // Peak data have no wave to derive from: their options are not read.
  if (options.waveData) {
    options.wave = ChosenPeakWaveOptions(choices.display, choices.report);
  } else {
    options.rows = PeakRowGrouping{.rows = choices.display.peakAverage,
                                   .largest = choices.display.peakLargestOfGroup};
  }
  return options;
}

void TVibration_Monitoring_Form::ClearChart(const ChartDescription& description) {
  // A chart and its caption show one record: an empty chart carries no record's values.
  TRChart* chart = Chart(description.slot);
  chart->ClearGraf();
  chart->SetCaption(std::string(description.caption));
}

void TVibration_Monitoring_Form::ClearAllCharts() {
  for (const ChartDescription& description : kCharts) ClearChart(description);
}

}  // namespace tembrix
