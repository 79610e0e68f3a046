/*
 * Turns the machine figures into the about box's texts. Byte counts become kilobyte texts, the
 * memory in use becomes a whole percentage, and the display depth becomes a colour name.
 * AboutTexts fills every field from one SystemFigures.
 */
#include "processing/about_figures.h"

#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {

std::string KilobyteText(uint64_t bytes) {
  return FormatThousands(static_cast<double>(bytes) / 1024.0) + " KB";
}

// 16 GiB total with 4 GiB available leaves 12 GiB used, which gives 75.
int MemoryLoadPercent(uint64_t physicalBytes, uint64_t availableBytes) {
  // A zero total would divide by zero, and an available count above the total would make the
  // unsigned difference wrap to a huge number; both give 0 instead.
  if (physicalBytes == 0 || availableBytes > physicalBytes) return 0;
  const double used = static_cast<double>(physicalBytes - availableBytes);
  return static_cast<int>(Round(100.0 * used / static_cast<double>(physicalBytes)));
}

std::string ColourDepthText(int bitsPerPixel) {
  if (bitsPerPixel < 8) return "16";
  if (bitsPerPixel < 16) return "256";
  if (bitsPerPixel < 24) return "High Color";
  return "True Color";
}

AboutFigureTexts AboutTexts(const SystemFigures& figures) {
  AboutFigureTexts texts;
  texts.PhysMem = KilobyteText(figures.PhysicalBytes);
  texts.FreeRes =
      IntToStr(MemoryLoadPercent(figures.PhysicalBytes, figures.AvailablePhysicalBytes)) + " %";
  texts.AvailMem = KilobyteText(figures.AvailablePhysicalBytes);
  texts.TotalVirt = KilobyteText(figures.TotalVirtualBytes);
  texts.AvailVirt = KilobyteText(figures.AvailableVirtualBytes);
  texts.FreeDiskSpace = KilobyteText(figures.FreeDiskBytes);
  texts.TotalMemoryAllocated = KilobyteText(figures.HeapBytes);
  texts.ColorsAvailable = ColourDepthText(figures.BitsPerPixel);
  return texts;
}

}  // namespace tembrix
