// The items of the main window's and the display dialog's radio groups that the program's code
// asks about, by the position the layouts give them. A layout that reorders a group's items
// changes its constants here and nowhere else.
#pragma once

namespace tembrix {

// FileType
inline constexpr int kWaveDataItem = 0;
inline constexpr int kPeakDataItem = 1;

// OriginalVelocityGroupBox and VelocityGroupBox (the data's dimension)
inline constexpr int kVelocityItem = 1;

// DataRange and SpectrumDataRange
inline constexpr int kFullRangeItem = 0;
inline constexpr int kPartRangeItem = 1;

// TaperTimeSeries
inline constexpr int kCosineTaperItem = 1;

// DisplayScale and SpectrumDisplayScale
inline constexpr int kAutomaticScaleItem = 0;
inline constexpr int kAutomaticMaxScaleItem = 1;
inline constexpr int kManualScaleItem = 2;

// PeakDataDisplayType
inline constexpr int kHistogramDisplayItem = 0;
inline constexpr int kDotsDisplayItem = 2;

// ReportGroupBox
inline constexpr int kEventAndFFTReportItem = 0;
inline constexpr int kEventReportItem = 1;
inline constexpr int kFFTReportItem = 2;

// FileOverviewCheck and FileOverviewCheck1
inline constexpr int kDateTimeOverviewItem = 0;
inline constexpr int kRmsMaximaOverviewItem = 1;

// ZoomRadioGroup
inline constexpr int kNoZoomItem = 0;

}  // namespace tembrix
