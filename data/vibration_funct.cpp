/*
 * Defines the storage for every variable of the current measurement declared in the header, each
 * starting at zero, false or empty through its initializer, and provides ResetCurrentMeasurement
 * to return them to that state between loads. The reset walks the variables in groups of the same
 * type, one loop over pointers per group, and sets the two unit texts as well.
 */
#include "data/vibration_funct.h"

namespace tembrix {

int32_t NumberOfSamples = 0;
int32_t PaddedLength = 0;
int32_t NumberOfChannels = 0;
float TimeIncrement = 0.0f;
float TimeDelay = 0.0f;
std::string TimeUnit;
std::string LengthUnit;

MeasureSingle XTrace;
MeasureSingle YTrace;
MeasureSingle ZTrace;
MeasureSingle AuxTrace;
MeasureSingle VectorSumTrace;
MeasureSingle Channel8Trace;
ChannelGroupTraces XGroupTraces;
ChannelGroupTraces YGroupTraces;
ChannelGroupTraces ZGroupTraces;

TDoubleDynArray SampleTimes;

TSingleDynArray XFrequencyValues;
TSingleDynArray YFrequencyValues;
TSingleDynArray ZFrequencyValues;
TSingleDynArray AuxFrequencyValues;
TSingleDynArray XFrequencyValues2;
TSingleDynArray YFrequencyValues2;
TSingleDynArray ZFrequencyValues2;
TSingleDynArray AuxFrequencyValues2;

bool SwapBytes = false;
bool SegyHeaderSwapBytes = false;

std::string ProgramDirectory;

std::string HeaderDate;
std::string HeaderTime;
std::string HeaderDeviceName;
std::string HeaderDeviceSerialNo;
std::string HeaderLocation;
std::string HeaderObserver;
std::string HeaderCompany;
std::string HeaderClient;
std::string HeaderEndDate;
std::string HeaderEndTime;
std::array<std::string, 6> HeaderNotes;

int32_t StartYear = 0;
int32_t StartMonth = 0;
int32_t StartDay = 0;
int32_t StartHour = 0;
int32_t StartMinute = 0;
int32_t StartSecond = 0;

TDateTime ImportStartDateTime = 0.0;

std::string AmplitudeUnit;
std::string PeakValueLabel;

int32_t FreeFileHeaderBytes = 0;
int32_t FreeTraceHeaderBytes = 0;

std::array<TSingleDynArray, 4> EigenTransferFunction;
int32_t EigenTransferFunctionCount = 0;
double EigenMinFrequency = 0.0;
double EigenMaxFrequency = 0.0;
double EigenFrequencyStep = 0.0;

bool AutoReportFirstPage = false;
int32_t AutoReportCounter = 0;

int32_t ReportPageWidth = 0;
int32_t ReportPageHeight = 0;
int32_t PrinterOffsetX = 0;
float PrinterPixelsPerCmX = 0.0f;
float PrinterPixelsPerCmY = 0.0f;

// A variable added to the header must also be added to its group's list here, or a second load
// would still see the previous measurement's value.
void ResetCurrentMeasurement() {
  NumberOfSamples = 0;
  PaddedLength = 0;
  NumberOfChannels = 0;
  TimeIncrement = 0.0f;
  TimeDelay = 0.0f;
  TimeUnit = "ms";
  LengthUnit = "METER";

  // Assigning a value-initialised MeasureSingle zeroes the numeric fields and byte arrays and
  // empties TraceDataSingle, so no samples of the previous load survive.
  for (MeasureSingle* trace :
       {&XTrace, &YTrace, &ZTrace, &AuxTrace, &VectorSumTrace, &Channel8Trace}) {
    *trace = MeasureSingle{};
  }
  // `= {}` value-initialises all nine elements of each group array, the unused elements 0 and 1
  // included.
  XGroupTraces = {};
  YGroupTraces = {};
  ZGroupTraces = {};

  // clear() empties the arrays, so the next load has to size them to PaddedLength + 1 before it
  // indexes them from 1.
  SampleTimes.clear();
  for (TSingleDynArray* values :
       {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues, &AuxFrequencyValues,
        &XFrequencyValues2, &YFrequencyValues2, &ZFrequencyValues2, &AuxFrequencyValues2}) {
    values->clear();
  }

  SwapBytes = false;
  SegyHeaderSwapBytes = false;
  // After a reset ProgramDirectory is empty, so the settings and report-language files cannot be
  // found through it until it is set again, for example from LocateProgramDirectory.
  ProgramDirectory.clear();

  for (std::string* text : {&HeaderDate, &HeaderTime, &HeaderDeviceName, &HeaderDeviceSerialNo,
                            &HeaderLocation, &HeaderObserver, &HeaderCompany, &HeaderClient,
                            &HeaderEndDate, &HeaderEndTime, &AmplitudeUnit, &PeakValueLabel}) {
    text->clear();
  }
  // Element 0, never used, is emptied along with notes 1 to 5.
  HeaderNotes = {};

  for (int32_t* number :
       {&StartYear, &StartMonth, &StartDay, &StartHour, &StartMinute, &StartSecond,
        &FreeFileHeaderBytes, &FreeTraceHeaderBytes, &EigenTransferFunctionCount,
        &AutoReportCounter, &ReportPageWidth, &ReportPageHeight, &PrinterOffsetX}) {
    *number = 0;
  }
  ImportStartDateTime = 0.0;

  // Each of the four columns becomes an empty vector; their row count, EigenTransferFunctionCount,
  // was already set to 0 in the loop above.
  EigenTransferFunction = {};
  EigenMinFrequency = 0.0;
  EigenMaxFrequency = 0.0;
  EigenFrequencyStep = 0.0;

  AutoReportFirstPage = false;
  PrinterPixelsPerCmX = 0.0f;
  PrinterPixelsPerCmY = 0.0f;
}

}  // namespace tembrix
