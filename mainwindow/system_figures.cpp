/*
 * Gathers system figures into one SystemFigures record: physical memory from /proc/meminfo with
 * sysinfo as a fallback, and the address space from getrlimit and /proc/self/status. Free disk
 * space comes from statvfs, heap use from glibc's mallinfo2, and the colour depth from Qt's
 * primary screen. The readers are independent, and ReadSystemFigures calls each of them once.
 */
#include "mainwindow/system_figures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace tembrix {
namespace {

// Without a limit a 64-bit process may use the user half of a 48-bit address space.
constexpr uint64_t kUnlimitedAddressSpace = sizeof(void*) == 8 ? (1ull << 47) : (3ull << 30);

// The value of "Name:   1234 kB" in a /proc file, in bytes; 0 when the line is missing.
uint64_t ProcKilobytes(const char* file, const std::string& name) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // Matches "Name:" at the start of the line, so a longer name that begins with the same text is
    // skipped. For example, "MemTotal:  16000 kB" gives 16000 × 1024 = 16384000 bytes.
    if (line.compare(0, name.size() + 1, name + ":") != 0) continue;
    std::istringstream value(line.substr(name.size() + 1));
    uint64_t kilobytes = 0;
    value >> kilobytes;
    return kilobytes * 1024;
  }
  return 0;
}

void ReadMemory(SystemFigures& figures) {
  figures.PhysicalBytes = ProcKilobytes("/proc/meminfo", "MemTotal");
  figures.AvailablePhysicalBytes = ProcKilobytes("/proc/meminfo", "MemAvailable");
  struct sysinfo info {};
  // Falls back to sysinfo only when /proc/meminfo gave no total; available memory is then the free
  // RAM, scaled by mem_unit.
  if (figures.PhysicalBytes == 0 && sysinfo(&info) == 0) {
    figures.PhysicalBytes = static_cast<uint64_t>(info.totalram) * info.mem_unit;
    figures.AvailablePhysicalBytes = static_cast<uint64_t>(info.freeram) * info.mem_unit;
  }
}

void ReadAddressSpace(SystemFigures& figures) {
  rlimit limit{};
  const bool limited = getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
  // With no current limit, the total is 2^47 bytes on a 64-bit build and 3 × 2^30 bytes otherwise.
  figures.TotalVirtualBytes = limited ? limit.rlim_cur : kUnlimitedAddressSpace;
  const uint64_t used = ProcKilobytes("/proc/self/status", "VmSize");
  // When VmSize reaches the total, the result is clamped to 0 so the unsigned subtraction cannot
  // wrap around.
  figures.AvailableVirtualBytes =
      used < figures.TotalVirtualBytes ? figures.TotalVirtualBytes - used : 0;
}

uint64_t FreeDiskBytes(const std::string& folder) {
  struct statvfs disk {};
  // An empty folder means the current directory, and a failing statvfs gives 0. Free space is the
  // blocks available to unprivileged users times the fragment size.
  if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0) return 0;
  return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
}

uint64_t HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Heap in use counts the bytes in allocated ordinary chunks plus the bytes in mmap-ed blocks.
  return heap.uordblks + heap.hblkhd;
}

}  // namespace

SystemFigures ReadSystemFigures(const std::string& folder) {
  SystemFigures figures;
  ReadMemory(figures);
  ReadAddressSpace(figures);
  figures.FreeDiskBytes = FreeDiskBytes(folder);
  figures.HeapBytes = HeapBytes();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    figures.BitsPerPixel = screen->depth();
  }
  return figures;
}

}  // namespace tembrix
