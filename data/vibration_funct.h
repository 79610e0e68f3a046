// The one current measurement of the running program. There is no object that owns it: the
// readers fill these variables, the processing steps change the sample arrays in place, and the
// reports and analysis tools read them. Everything runs on the main thread, so nothing is locked.
//
// Array convention kept by every user: sample, spectrum and time arrays are used from index 1;
// element 0 holds nothing and is never read as data. After a load, every array the load filled
// holds PaddedLength + 1 elements and the elements past NumberOfSamples are zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vcl/core/date_time.h"

namespace tembrix {

using TSingleDynArray = std::vector<float>;
using TDoubleDynArray = std::vector<double>;

// One trace with its samples. The fields that carry no meaning for this program belong to the
// record all the same and stay zero for the whole run.
struct MeasureSingle {
  int32_t TraceNo = 0;
  int32_t NoOfSamples = 0;  // samples of this trace
  int32_t IKomp = 0;
  int32_t EnsembleNo = 0;
  int32_t CDPNo = 0;
  int32_t ShotNo = 0;
  int32_t GeophoneNo = 0;
  int32_t TraceMarker = 0;
  int32_t ChannelNo = 0;
  std::array<uint8_t, 8> DummysI{};
  std::array<uint8_t, 24> ShotOrt{};      // position of the source
  std::array<uint8_t, 24> GeophoneOrt{};  // position of the receiver
  double TimeDel = 0.0;                   // the measurement's delay is TimeDelay, not this
  double Distance = 0.0;
  double TraceGain = 0.0;
  TDateTime TimeCollect = 0.0;  // start of the recording; the multi-file join places files by it
  std::array<uint8_t, 40> DummysS{};
  TSingleDynArray TraceDataSingle;  // the samples, from index 1
};

// The captions of a printed report, in the order of the report-language file.
struct ReportCaptions {
  std::string filename;
  std::string SummaryCaption;
  std::string Date;
  std::string Time;
  std::string Start_Date_Time;
  std::string End_Date_Time;
  std::string Location;
  std::string Client;
  std::string Device;
  std::string Device_serial_no;
  std::string Company;
  std::string Observer;
  std::string note;
  std::string timestart;
  std::string timeend;
  std::string results;
  std::string dom_frequency;
  std::string ZC_frequency;
  std::string time_rel_trigger;
  std::string peaksum;
  std::string frequencyaxis;
  std::string timeaxis;
  std::string printed;
  std::string page;
  std::string component;
  std::string spectrum;
  std::string groundspectrum;
  std::string structurespectrum;
  std::string transferfunction;
  std::string derivedFrom;
  std::string PeakDisplacement;
  std::string PeakAcceleration;
  std::string AtTime;
  std::string VB1;
  std::string VB2;
  std::string VB3;
};

// Channel groups 2 to 8 are indexed by their group number; elements 0 and 1 are never used
// (group 1 is XTrace, YTrace, ZTrace).
constexpr int kFirstChannelGroup = 2;
constexpr int kLastChannelGroup = 8;
using ChannelGroupTraces = std::array<MeasureSingle, kLastChannelGroup + 1>;

// --- Record size ---
extern int32_t NumberOfSamples;   // samples per trace (wave data) or rows (peak data)
extern int32_t PaddedLength;      // FFT length in force: NextPowerOfTwo of the samples in use
extern int32_t NumberOfChannels;  // 3, 4 (with Aux), 6 (two groups), 8 (two groups, Aux, eighth)
extern float TimeIncrement;       // wave data: sample interval in ms; peak data: row interval
extern float TimeDelay;           // time of the first sample relative to the trigger, in seconds
extern std::string TimeUnit;      // unit of the sample interval, "ms" unless SEG-2 says otherwise
extern std::string LengthUnit;    // "METER"

// --- Traces ---
extern MeasureSingle XTrace;  // for a channel group shown: the copy of that group
extern MeasureSingle YTrace;
extern MeasureSingle ZTrace;
extern MeasureSingle AuxTrace;  // fourth channel; the copy of Channel8Trace while a group is shown
extern MeasureSingle VectorSumTrace;
extern MeasureSingle Channel8Trace;
extern ChannelGroupTraces XGroupTraces;
extern ChannelGroupTraces YGroupTraces;
extern ChannelGroupTraces ZGroupTraces;

// Peak data: the date-time of each row.
extern TDoubleDynArray SampleTimes;

// Wave data: amplitude spectra of the selected range; peak data: the frequency of each row in Hz;
// transfer-function mode: ground spectrum (X), structure spectrum (Y), transfer function (Z).
extern TSingleDynArray XFrequencyValues;
extern TSingleDynArray YFrequencyValues;
extern TSingleDynArray ZFrequencyValues;
extern TSingleDynArray AuxFrequencyValues;
// Peak data: the frequency columns of channel group 2.
extern TSingleDynArray XFrequencyValues2;
extern TSingleDynArray YFrequencyValues2;
extern TSingleDynArray ZFrequencyValues2;
extern TSingleDynArray AuxFrequencyValues2;

// --- Byte order of binary files (true: big-endian) ---
extern bool SwapBytes;
extern bool SegyHeaderSwapBytes;  // the order tried for the SEG-Y binary header

// Where the settings, report-language and compliance-curve files and the logo live; ends with '/'.
extern std::string ProgramDirectory;
// The executable's directory when it is writable, else $XDG_CONFIG_HOME/tembrix/ (default
// ~/.config/tembrix/, created when needed); $TEMBRIX_HOME overrides both. Ends with '/'.
std::string LocateProgramDirectory();

// --- Header texts ---
extern std::string HeaderDate;  // dd.mm.yyyy; peak data: of the first row
extern std::string HeaderTime;  // hh:mm:ss
extern std::string HeaderDeviceName;
extern std::string HeaderDeviceSerialNo;
extern std::string HeaderLocation;
extern std::string HeaderObserver;
extern std::string HeaderCompany;
extern std::string HeaderClient;
extern std::string HeaderEndDate;  // peak data: date and time of the last row
extern std::string HeaderEndTime;
extern std::array<std::string, 6> HeaderNotes;  // notes 1 to 5; element 0 is never used

// Recording start as numbers, filled by the readers while they parse the header; the load's
// TimeCollect is built from them.
extern int32_t StartYear;
extern int32_t StartMonth;
extern int32_t StartDay;
extern int32_t StartHour;
extern int32_t StartMinute;
extern int32_t StartSecond;

// The recording start of the load in progress, shared by all readers.
extern TDateTime ImportStartDateTime;

// Unit and peak label of the data last drawn ("mm/s" with "vmax", "mm" with "smax", "mm/s**2"
// with "amax", " " with "max" for the auxiliary channel).
extern std::string AmplitudeUnit;
extern std::string PeakValueLabel;

// Free binary layout: bytes to skip at the start of the file and before each component.
extern int32_t FreeFileHeaderBytes;
extern int32_t FreeTraceHeaderBytes;

// --- Eigenfrequency analysis ---
// Column 0 f/f0, columns 1 to 3 the X, Y and Z factors; rows from 1.
extern std::array<TSingleDynArray, 4> EigenTransferFunction;
extern int32_t EigenTransferFunctionCount;
extern double EigenMinFrequency;  // Hz
extern double EigenMaxFrequency;
extern double EigenFrequencyStep;

// --- Automatic report ---
extern bool AutoReportFirstPage;   // no page of the running automatic report printed yet
extern int32_t AutoReportCounter;  // files reported so far (the page number)

// --- Printer page metrics, written when a report is composed ---
extern int32_t ReportPageWidth;
extern int32_t ReportPageHeight;
extern int32_t PrinterOffsetX;
extern float PrinterPixelsPerCmX;
extern float PrinterPixelsPerCmY;
// The six shared fonts are Qt objects and live with the windows, which keeps this library Qt-free.

// Restores the values the readers find after program start: every number 0, every Boolean false,
// every text and array empty, then TimeUnit "ms", LengthUnit "METER" and SwapBytes false. The
// main window sets those three again when it is created; setting them here as well means a
// reader run without windows (tests, tools) sees the same units as the program.
void ResetCurrentMeasurement();

}  // namespace tembrix
