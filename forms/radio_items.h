// The items of the program's radio groups that its code and tests ask about, by the position the
// layouts give them. A layout that reorders a group's items changes its constants here and nowhere
// else. Groups whose items are an enum's values (FrequencySpectrumArt, KBTimeRange, RMSTimeRange,
// BandpassTaper, ComplianceType) use that enum and take their items from the name table beside it.
// The item lists of the stored choices are here too: the layouts show them, and the settings
// reader takes a stored index outside them for a bad value.
#pragma once

#include <array>

namespace tembrix {

// FileType
inline constexpr std::array kFileTypeNames = {"wavedata", "peakdata"};
inline constexpr int kWaveDataItem = 0;
inline constexpr int kPeakDataItem = 1;

// OriginalVelocityGroupBox and VelocityGroupBox (the data's dimension)
inline constexpr std::array kDimensionNames = {"displacement", "velocity", "acceleration"};
inline constexpr int kDisplacementItem = 0;
inline constexpr int kVelocityItem = 1;
inline constexpr int kAccelerationItem = 2;

// DataRange, SpectrumDataRange and the hodogram's TimeRange
inline constexpr int kFullRangeItem = 0;
inline constexpr int kPartRangeItem = 1;

// TaperTimeSeries
inline constexpr int kCosineTaperItem = 1;

// DisplayScale and SpectrumDisplayScale
inline constexpr std::array kDisplayScaleNames = {"automatic", "automatic max.", "manual"};
inline constexpr int kAutomaticScaleItem = 0;
inline constexpr int kAutomaticMaxScaleItem = 1;
inline constexpr int kManualScaleItem = 2;

// PeakDataDisplayType
inline constexpr std::array kPeakDataDisplayTypeNames = {"histogram", "lines", "dots"};
inline constexpr int kHistogramDisplayItem = 0;
inline constexpr int kLinesDisplayItem = 1;
inline constexpr int kDotsDisplayItem = 2;

// ReportGroupBox
inline constexpr int kEventAndFFTReportItem = 0;
inline constexpr int kEventReportItem = 1;
inline constexpr int kFFTReportItem = 2;

// FileOverviewCheck and FileOverviewCheck1
inline constexpr int kDateTimeOverviewItem = 0;
inline constexpr int kRmsMaximaOverviewItem = 1;

// ZoomRadioGroup: "no", "zoom", "pan", "zoom window"
inline constexpr int kNoZoomItem = 0;
inline constexpr int kPanItem = 2;
inline constexpr int kZoomWindowItem = 3;

// The hodogram's ThreeCompPlanes: the planes "xy", "xz" and "yz", then all three ("xyz")
inline constexpr int kThreePlanesItem = 3;

// The test signal's SignalType
inline constexpr int kCosineItem = 0;
inline constexpr int kSweepItem = 1;

// The eigenfrequency analysis' InfoFileType, SeparatorGroup ("Tab", "Comma") and
// DecimalSeparatorGroup ("Point", "Comma")
inline constexpr int kCsvItem = 0;
inline constexpr int kTextInfoItem = 1;
inline constexpr int kTabItem = 0;
inline constexpr int kCommaItem = 1;

// SEG2Sorting, the order of the components in a SEG-2 file
inline constexpr std::array kSeg2SortingNames = {"xyz", "zyx", "zxy", "yzx"};

// FreeBitGroup, the sample type of the free format
inline constexpr std::array kFreeFormatNames = {"16 bit", "32 bit", "32 bit FP", "64 bit FP"};

// The report options' ScaleTimeSeriesFFT and ComplianceSymbols (a list box)
inline constexpr std::array kScaleTimeSeriesFFTNames = {"1:1", "4:3", "3:2", "2:1"};
inline constexpr std::array kComplianceSymbolNames = {"xyz", "circles"};

// The report options' LogoPosition
inline constexpr std::array kLogoPositionNames = {"upper left", "upper right"};
inline constexpr int kUpperLeftItem = 0;
inline constexpr int kUpperRightItem = 1;

// The transfer function's Component_file1 and Component_file2
inline constexpr int kXComponentItem = 0;
inline constexpr int kYComponentItem = 1;
inline constexpr int kZComponentItem = 2;
inline constexpr int kAuxComponentItem = 3;

}  // namespace tembrix
