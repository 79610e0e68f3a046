// The arithmetic of a hodogram drawing: which samples its time window holds, how many of them are
// drawn, and where the plane plot puts them on its pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tembrix {

enum class HodogramPlot { kPlane, kCube };

struct HodogramRequest {
  HodogramPlot Plot = HodogramPlot::kPlane;
  bool Part = false;           // a window of PartSeconds around the cursor; else the whole range
  double PartSeconds = 0.0;    // length of a part window
  double CursorSeconds = 0.0;  // the cursor's time, as the charts show it (with the delay)
  int32_t MaxPoints = 1000;    // a part window draws about this many points
  // The record and its selected range.
  int32_t FirstSelectedSample = 1;
  int32_t NumberOfSelectedSamples = 0;
  int32_t NumberOfSamples = 0;
  float TimeIncrement = 0.0f;  // ms
  float TimeDelay = 0.0f;      // s
};

// Window point i (1 .. Count) is the sample FirstIndex + i - 1, or 0 where that index lies outside
// the record; every Step-th point (Step, 2 Step, ...) is drawn.
struct HodogramWindow {
  int64_t FirstIndex = 1;
  int32_t Count = 0;
  int32_t Step = 1;
};

// Longer windows hold nothing more: twice the longest record the program joins.
inline constexpr int64_t kMaxHodogramWindow = 20000000;

// The window of a drawing, or nothing when it holds no sample (N <= 0, a cube of length <= 0, an
// increment <= 0). The plane plot shows the selected range, the cube the whole record; a part
// window starts at the cursor's sample (the delay taken off, as the data range does), and the
// plane plot centres it there.
std::optional<HodogramWindow> HodogramTimeWindow(const HodogramRequest& request);

// work[1..Count] := the window's samples of `trace`; work grows to Count + 1 elements.
void FillWindowSamples(const std::vector<float>& trace, int32_t numberOfSamples,
                       const HodogramWindow& window, std::vector<float>& work);

// The window's points 1..Count as FillWindowSamples gives them: the trace itself where the
// window is its first Count samples, which a long window usually is (no copy then), else `work`
// filled. Index 0 and the elements past Count are not the window's.
const std::vector<float>& WindowSamples(const std::vector<float>& trace, int32_t numberOfSamples,
                                        const HodogramWindow& window, std::vector<float>& work);

struct PixelPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// The plane plot's drawn points (every step-th window point): (cx + Round(a[i] scale),
// cy - Round(b[i] scale)), halves to even. A point on the same pixel as the one before it adds
// nothing to the lines or the crosses, so it is kept once. The points are written into `store`,
// which grows as needed and is kept from one plot to the next (a re-plot allocates nothing).
std::span<const PixelPoint> PlanePixels(const std::vector<float>& a, const std::vector<float>& b,
                                        const HodogramWindow& window, int cx, int cy, double scale,
                                        std::vector<PixelPoint>& store);

}  // namespace tembrix
