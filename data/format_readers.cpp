/*
 * Adapts the reader of each data format to the one signature the format table calls: a file's
 * path, the load's options, and whether that file starts the record. Some entries pass the
 * first-file flag on to a reader that joins files, and the others ignore it. The Complete
 * functions run once after all files of a load are read, so they act on the whole joined record.
 */
#include "data/format_readers.h"

#include "data/load_dispatcher.h"
#include "data/load_options.h"
#include "data/load_result.h"
#include "data/multi_trace_load.h"
#include "data/readers/dmt_reader.h"
#include "data/readers/instantel_reader.h"
#include "data/readers/menhir_omnidots_reader.h"
#include "data/readers/sigicom_reader.h"
#include "data/readers/syscom_reader.h"
#include "data/readers/vibrascope_reader.h"
#include "data/timeseries_file.h"
#include "vcl/core/binary_file.h"

namespace tembrix {
namespace {

ReadResult ReadCsvRecord(const std::string& path, const LoadOptions& options, bool firstFile,
                         CsvDialect dialect) {
  // Wave data go to the wave reader, which takes no first-file flag, and every other kind goes to
  // the peak reader, which does.
  return options.kind == DataKind::kWave ? ReadCsvWaveFile(path, dialect)
                                         : ReadCsvPeakFile(path, firstFile, dialect);
}

}  // namespace

ReadResult ReadSeg2Record(const std::string& path, const LoadOptions& options, bool) {
  return LoadMultiTraceFile(path, MultiTraceFormat::kSeg2, options);
}

ReadResult ReadSegyRecord(const std::string& path, const LoadOptions& options, bool) {
  return LoadMultiTraceFile(path, MultiTraceFormat::kSegy, options);
}

ReadResult ReadFreeFormRecord(const std::string& path, const LoadOptions& options, bool) {
  ReadResult result;
  FreeFormLayout layout;
  // The layout is checked before the file is opened, so an unusable layout fails with its own
  // report and no open error, and loaded stays false.
  if (!TakeFreeFormLayout(options.freeFormat, layout, result.report)) return result;
  BinaryFile file;
  if (!file.Open(path)) return ReadResult::CannotOpen(path);
  BinaryInput input(file);
  // The reader fills the report, and the dispatcher names the file in its entries afterwards.
  result.loaded = ReadFreeFormFile(input, layout, result.report);
  return result;
}

ReadResult ReadDmtRecord(const std::string& path, const LoadOptions&, bool firstFile) {
  // The choice is made for each file, so a joined selection may mix both kinds of DMT file.
  return IsDmtIntPeakValuesFile(path) ? ReadDmtIntPeakValuesFile(path, firstFile)
                                      : ReadDmtPeakFile(path, firstFile);
}

ReadResult ReadInstantelRecord(const std::string& path, const LoadOptions& options,
                               bool firstFile) {
  return ReadInstantelFile(path, options.kind, firstFile);
}

ReadResult ReadSyscomRecord(const std::string& path, const LoadOptions& options, bool firstFile) {
  return ReadSyscomFile(path, options.kind, firstFile);
}

ReadResult ReadSigicomRecord(const std::string& path, const LoadOptions& options, bool firstFile) {
  return ReadSigicomFile(path, options.kind, firstFile);
}

ReadResult ReadVibraScopeRecord(const std::string& path, const LoadOptions& options, bool) {
  return ReadVibraScopeFile(path, options.kind);
}

ReadResult ReadMenhirRecord(const std::string& path, const LoadOptions& options, bool firstFile) {
  return ReadCsvRecord(path, options, firstFile, CsvDialect::kMenhir);
}

ReadResult ReadOmnidotsRecord(const std::string& path, const LoadOptions& options, bool firstFile) {
  return ReadCsvRecord(path, options, firstFile, CsvDialect::kOmnidots);
}

ReadResult ReadOwnTimeSeriesRecord(const std::string& path, const LoadOptions& options, bool) {
  return ReadTimeSeriesFile(path, options.kind == DataKind::kPeak);
}

void CompleteDmtLoad(const LoadOptions&) {
  // Runs after every file of the load, so each trace's count is the final NumberOfSamples of the
  // joined record.
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) trace->NoOfSamples = NumberOfSamples;
}

void CompleteCsvLoad(const LoadOptions& options) {
  // Files stored in X, Y, Z order are left alone. With peak data the frequency columns are
  // reordered together with the traces.
  if (options.sorting != kSortingXyz) SortMeasurementComponents(options.sorting, options.kind);
}

}  // namespace tembrix
