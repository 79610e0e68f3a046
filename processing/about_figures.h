// The machine's figures that the about box shows, and their texts.
#pragma once

#include <cstdint>
#include <string>

namespace tembrix {

struct SystemFigures {
  uint64_t PhysicalBytes = 0;           // total physical memory
  uint64_t AvailablePhysicalBytes = 0;  // what programs can still have without swapping
  uint64_t TotalVirtualBytes = 0;       // the address space the process may use
  uint64_t AvailableVirtualBytes = 0;   // of it, what the process does not use yet
  uint64_t FreeDiskBytes = 0;           // free for the user on the project folder's file system
  uint64_t HeapBytes = 0;               // handed out by the memory manager
  int BitsPerPixel = 0;                 // of the display
};

struct AboutFigureTexts {
  std::string PhysMem;
  std::string FreeRes;
  std::string AvailMem;
  std::string TotalVirt;
  std::string AvailVirt;
  std::string FreeDiskSpace;
  std::string TotalMemoryAllocated;
  std::string ColorsAvailable;
};

// Bytes as whole kilobytes grouped by thousands with ',' and " KB": 8589934592 gives
// "8,388,608 KB"; less than half a kilobyte gives " KB".
std::string KilobyteText(uint64_t bytes);
// The share of physical memory in use, in whole per cent; 0 when the total is unknown.
int MemoryLoadPercent(uint64_t physicalBytes, uint64_t availableBytes);
// "16", "256", "High Color" or "True Color" for the display's bits per pixel.
std::string ColourDepthText(int bitsPerPixel);
AboutFigureTexts AboutTexts(const SystemFigures& figures);

}  // namespace tembrix
