/*
 * Finds the main direction and degree of polarisation of two sample arrays over a window.
 * Polarisation2D asks MomentsOf for the two variances and the covariance, puts them into a 2×2
 * symmetric matrix, and passes it to JacobiEigen. SortEigen then puts the largest eigenvalue
 * first, DegreeOfPolarisation turns the eigenvalues into a linearity, and the first eigenvector
 * gives the angle. WindowMean, WindowVariance and WindowCovariance share the window rule in
 * WindowOf. MomentsOf reproduces their float rounding exactly, so both routes give the same
 * values.
 */
#include "processing/polarisation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "vcl/core/vector_state.h"

namespace tembrix {

namespace {

// Sums, products and quotients of the eigen decomposition are formed in extended precision before
// they are stored as floats, so the convergence tests compare at that precision.
using Extended = long double;

// Samples first..last, both inclusive; the default window is empty, with a Count of 0.
struct SampleWindow {
  int64_t first = 0;
  int64_t last = -1;
  int64_t Count() const { return last - first + 1; }
};

// The window start .. start + count, kept inside every array it reads.
SampleWindow WindowOf(int32_t start, int32_t count, size_t shortestArray) {
  // The window holds count + 1 samples from the clamped start. For example, start 0, count 4 and a
  // shortest array of size 10 give samples 1..5; with size 4 they give 1..3.
  if (count < 0) return {};
  SampleWindow window;
  window.first = std::max<int64_t>(start, 1);
  const int64_t lastHeld = static_cast<int64_t>(shortestArray) - 1;
  window.last = std::min(window.first + count, lastHeld);
  return window;
}

// Callers check Count() >= 1 first. The sum is kept in double and only the mean is rounded to
// float.
float MeanOver(const std::vector<float>& samples, SampleWindow window) {
  double sum = 0.0;
  for (int64_t i = window.first; i <= window.last; ++i) sum += samples[static_cast<size_t>(i)];
  return static_cast<float>(sum / static_cast<double>(window.Count()));
}

// The variances of a and b and their covariance over one window, as WindowVariance and
// WindowCovariance give them: the same float deviations, each sum in the same order, in one pass
// over the two arrays instead of seven.
struct PlaneMoments {
  float varianceA = 0.0f;
  float varianceB = 0.0f;
  float covariance = 0.0f;
};

PlaneMoments MomentsOf(const std::vector<float>& a, const std::vector<float>& b, int32_t start,
                       int32_t count) {
  ClearUpperVectorHalves();
  const SampleWindow window = WindowOf(start, count, std::min(a.size(), b.size()));
  if (window.Count() < 1) return {};
  // The variances read each array alone: where one array is longer, its variance covers more.
  const SampleWindow windowA = WindowOf(start, count, a.size());
  const SampleWindow windowB = WindowOf(start, count, b.size());
  // When one array is cut shorter than the other, the separate functions are called, so each
  // variance still covers its own array's longer window.
  if (windowA.last != window.last || windowB.last != window.last) {
    return {WindowVariance(a, start, count), WindowVariance(b, start, count),
            WindowCovariance(a, b, start, count)};
  }
  double sumA = 0.0;
  double sumB = 0.0;
  for (int64_t i = window.first; i <= window.last; ++i) {
    sumA += a[static_cast<size_t>(i)];
    sumB += b[static_cast<size_t>(i)];
  }
  const auto n = static_cast<double>(window.Count());
  const auto meanA = static_cast<float>(sumA / n);
  const auto meanB = static_cast<float>(sumB / n);
  double squaresA = 0.0;
  double squaresB = 0.0;
  double products = 0.0;
  for (int64_t i = window.first; i <= window.last; ++i) {
    const float deviationA = a[static_cast<size_t>(i)] - meanA;
    const float deviationB = b[static_cast<size_t>(i)] - meanB;
    // Each square is rounded to float before it is added, as WindowVariance does, so the results
    // match bit for bit.
    const float squareA = deviationA * deviationA;
    const float squareB = deviationB * deviationB;
    squaresA += squareA;
    squaresB += squareB;
    // The product is formed in double from float deviations, matching WindowCovariance.
    products += double{deviationA} * deviationB;
  }
  return {static_cast<float>(squaresA / n), static_cast<float>(squaresB / n),
          static_cast<float>(products / n)};
}

// (g, h) turned by the rotation with sine s and tau = s / (1 + c).
void RotatePair(float& g, float& h, Extended s, Extended tau) {
  const Extended gOld = g;
  const Extended hOld = h;
  // Both new values come from the old pair, which is why the old values are copied before either
  // one is stored.
  g = static_cast<float>(gOld - s * (hOld + gOld * tau));
  h = static_cast<float>(hOld + s * (gOld - hOld * tau));
}

// Extended quotient that is 0 where its divisor is.
Extended Quotient(Extended numerator, Extended divisor) {
  return divisor == 0 ? 0 : numerator / divisor;
}

// True when g vanishes against x at extended precision.
bool Negligible(Extended g, Extended x) { return std::fabs(x) + g == std::fabs(x); }

}  // namespace

float WindowMean(const std::vector<float>& samples, int32_t start, int32_t count) {
  const SampleWindow window = WindowOf(start, count, samples.size());
  return window.Count() < 1 ? 0.0f : MeanOver(samples, window);
}

float WindowVariance(const std::vector<float>& samples, int32_t start, int32_t count) {
  const SampleWindow window = WindowOf(start, count, samples.size());
  if (window.Count() < 1) return 0.0f;
  const float mean = MeanOver(samples, window);
  double sum = 0.0;
  for (int64_t i = window.first; i <= window.last; ++i) {
    const float deviation = samples[static_cast<size_t>(i)] - mean;
    const float square = deviation * deviation;
    sum += square;
  }
  return static_cast<float>(sum / static_cast<double>(window.Count()));
}

float WindowCovariance(const std::vector<float>& a, const std::vector<float>& b, int32_t start,
                       int32_t count) {
  const SampleWindow window = WindowOf(start, count, std::min(a.size(), b.size()));
  if (window.Count() < 1) return 0.0f;
  const float meanA = MeanOver(a, window);
  const float meanB = MeanOver(b, window);
  double sum = 0.0;
  for (int64_t i = window.first; i <= window.last; ++i) {
    const auto at = static_cast<size_t>(i);
    const float deviationA = a[at] - meanA;
    const float deviationB = b[at] - meanB;
    sum += double{deviationA} * deviationB;
  }
  return static_cast<float>(sum / static_cast<double>(window.Count()));
}

// Rows and columns run from 1 to n, and only the upper triangle of `a` is read and rotated. `v`
// collects the eigenvectors as columns and `d` the eigenvalues. For an n outside
// 1..kMaxEigenOrder, `v` and `d` come back zero and `rotations` is left unchanged. After 50 sweeps
// the method stops with whatever it has reached.
void JacobiEigen(EigenMatrix& a, EigenMatrix& v, EigenValues& d, int n, int32_t& rotations) {
  for (auto& row : v) row.fill(0.0f);
  d.fill(0.0f);
  if (n < 1 || n > kMaxEigenOrder) return;
  constexpr int kMaxSweeps = 50;
  // The first sweeps skip the small elements, which cost rotations while larger ones remain.
  constexpr int kThresholdSweeps = 3;
  // From this sweep on, elements too small to change the diagonal are set to zero unrotated.
  constexpr int kNegligibleSweeps = 4;
  // `b` holds the eigenvalues as of the last sweep and `z` the changes made during this sweep; `d`
  // is reset from their sum at each sweep's end, which limits rounding drift.
  EigenValues b{};
  EigenValues z{};
  for (int p = 1; p <= n; ++p) {
    v[p][p] = 1.0f;
    b[p] = d[p] = a[p][p];
  }
  rotations = 0;
  for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
    float offDiagonal = 0.0f;
    for (int p = 1; p < n; ++p) {
      for (int q = p + 1; q <= n; ++q) offDiagonal += std::fabs(a[p][q]);
    }
    // A matrix that is already diagonal, such as one with zero covariance, returns at once with
    // its diagonal as the eigenvalues.
    if (offDiagonal == 0.0f) return;
    const Extended threshold =
        sweep <= kThresholdSweeps ? Extended{0.2} * offDiagonal / (n * n) : Extended{0};
    for (int p = 1; p < n; ++p) {
      for (int q = p + 1; q <= n; ++q) {
        const Extended apq = a[p][q];
        const Extended g = 100 * std::fabs(apq);
        // Here `g` is 100 times the element's size. When even that is lost against both diagonal
        // values, a rotation could not change them, so the element is simply cleared.
        if (sweep > kNegligibleSweeps && Negligible(g, d[p]) && Negligible(g, d[q])) {
          a[p][q] = 0.0f;
          continue;
        }
        if (std::fabs(apq) <= threshold) continue;
        Extended h = Extended{d[q]} - d[p];
        Extended t;
        // Once the element is tiny against the diagonal gap h, t ≈ apq / h stands in for the small
        // rotation angle.
        if (Negligible(g, h)) {
          t = Quotient(apq, h);
        } else {
          // For example, with a11 = a22 = 1 and a12 = 0.5 the values are h = 0, theta = 0, t = 1,
          // c = s ≈ 0.7071 and tau ≈ 0.414. The eigenvalues become 1 − 0.5 = 0.5 and 1.5, with the
          // first column of `v` ≈ (0.707, −0.707).
          const Extended theta = apq == 0 ? 0 : Extended{0.5} * h / apq;
          t = Quotient(1, std::fabs(theta) + std::sqrt(1 + theta * theta));
          if (theta < 0) t = -t;
        }
        const Extended c = Quotient(1, std::sqrt(1 + t * t));
        const Extended s = t * c;
        const Extended tau = Quotient(s, 1 + c);
        h = t * apq;
        z[p] = static_cast<float>(z[p] - h);
        z[q] = static_cast<float>(z[q] + h);
        d[p] = static_cast<float>(d[p] - h);
        d[q] = static_cast<float>(d[q] + h);
        a[p][q] = 0.0f;
        // The three ranges of j touch only elements above the diagonal, keeping the matrix in its
        // upper triangle.
        for (int j = 1; j < p; ++j) RotatePair(a[j][p], a[j][q], s, tau);
        for (int j = p + 1; j < q; ++j) RotatePair(a[p][j], a[j][q], s, tau);
        for (int j = q + 1; j <= n; ++j) RotatePair(a[p][j], a[q][j], s, tau);
        for (int j = 1; j <= n; ++j) RotatePair(v[j][p], v[j][q], s, tau);
        ++rotations;
      }
    }
    for (int p = 1; p <= n; ++p) {
      b[p] += z[p];
      d[p] = b[p];
      z[p] = 0.0f;
    }
  }
}

// Sorts by selection, largest first, and swaps the eigenvector columns along with the values. On a
// tie, the earlier index stays first.
void SortEigen(EigenMatrix& v, EigenValues& d, int n) {
  for (int i = 1; i < n; ++i) {
    int k = i;
    float largest = d[i];
    for (int j = i + 1; j <= n; ++j) {
      if (d[j] > largest) {
        k = j;
        largest = d[j];
      }
    }
    if (k == i) continue;
    d[k] = d[i];
    d[i] = largest;
    for (int row = 1; row <= n; ++row) std::swap(v[row][i], v[row][k]);
  }
}

// For example, eigenvalues (1, 0, 0) give a spread of 2 over a divisor of 2, so 1. Three equal
// eigenvalues give 0. A zero largest eigenvalue gives 0.
float DegreeOfPolarisation(float lambda1, float lambda2, float lambda3) {
  if (lambda1 == 0.0f) return 0.0f;
  const float r2 = lambda2 / lambda1;
  const float r3 = lambda3 / lambda1;
  const double sum = 1.0 + r2 + r3;
  const double divisor = 2.0 * sum * sum;
  if (divisor == 0.0) return 0.0f;
  const double spread = (1.0 - r2) * (1.0 - r2) + (1.0 - r3) * (1.0 - r3) + (r2 - r3) * (r2 - r3);
  return static_cast<float>(spread / divisor);
}

Polarisation Polarisation2D(const std::vector<float>& a, const std::vector<float>& b, int32_t first,
                            int32_t last) {
  // The window reaches from `first` to `last` inclusive, as WindowOf adds count to the start.
  const auto count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{last} - first,
                                                              std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max()));
  EigenMatrix matrix{};
  EigenMatrix vectors{};
  EigenValues values{};
  int32_t rotations = 0;
  const PlaneMoments moments = MomentsOf(a, b, first, count);
  matrix[1][1] = moments.varianceA;
  matrix[1][2] = matrix[2][1] = moments.covariance;
  matrix[2][2] = moments.varianceB;
  constexpr int kOrder = 2;
  JacobiEigen(matrix, vectors, values, kOrder, rotations);
  SortEigen(vectors, values, kOrder);
  Polarisation result;
  // JacobiEigen zero-filled `values` and sets only 1..2, so values[3] is 0 and the result lies
  // between 0.25 (equal variances, no covariance) and 1.
  result.Linearity = DegreeOfPolarisation(values[1], values[2], values[3]);
  const float aPart = vectors[1][1];
  const float bPart = vectors[2][1];
  if (bPart != 0.0f) {
    // The angle is measured from the b axis, within −π/2..π/2. For example, a principal vector of
    // (0.707, 0.707) gives atan(1) = π/4. An empty window leaves both eigenvalues at 0, so neither
    // branch sets Angle.
    result.Angle = static_cast<float>(std::atan(double{aPart} / bPart));
  } else if (values[1] > values[2]) {
    // The principal axis is the horizontal one itself.
    result.Angle = static_cast<float>(std::numbers::pi / 2);
  }
  return result;
}

}  // namespace tembrix
