#include "processing/polarisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tembrix {
namespace {

constexpr double kPi = std::numbers::pi;

// samples[1..values.size()] = values; element 0 holds a value no window may read.
std::vector<float> Samples(const std::vector<float>& values) {
  std::vector<float> samples{1e9f};
  samples.insert(samples.end(), values.begin(), values.end());
  return samples;
}

std::vector<float> Wave(int count, double amplitude, double phase = 0.0) {
  std::vector<float> samples(static_cast<size_t>(count) + 1, 0.0f);
  // Whole cycles, so that the mean is zero and the variances are exact halves of the squares.
  for (int i = 1; i <= count; ++i) {
    samples[i] = static_cast<float>(amplitude * std::sin(2 * kPi * 8 * (i - 1) / count + phase));
  }
  return samples;
}

TEST(WindowStatistics, CoverTheSamplesFromStartToStartPlusCount) {
  const std::vector<float> a = Samples({1, 2, 3, 4, 10});
  const std::vector<float> b = Samples({2, 4, 6, 8, 0});
  EXPECT_FLOAT_EQ(WindowMean(a, 1, 3), 2.5f);
  EXPECT_FLOAT_EQ(WindowVariance(a, 1, 3), 1.25f);  // population variance: divisor 4
  EXPECT_FLOAT_EQ(WindowCovariance(a, b, 1, 3), 2.5f);
  EXPECT_FLOAT_EQ(WindowMean(a, 4, 1), 7.0f);
  // One sample has no spread; a negative count or a start past the array is no window.
  EXPECT_FLOAT_EQ(WindowMean(a, 2, 0), 2.0f);
  EXPECT_EQ(WindowVariance(a, 2, 0), 0.0f);
  EXPECT_EQ(WindowMean(a, 1, -1), 0.0f);
  EXPECT_EQ(WindowVariance(a, 1, -1), 0.0f);
  EXPECT_EQ(WindowCovariance(a, b, 1, -1), 0.0f);
  EXPECT_EQ(WindowMean(a, 6, 3), 0.0f);
}

TEST(WindowStatistics, RaiseTheStartAndCutAtTheArrayEndOnly) {
  std::vector<float> ramp(600001, 0.0f);
  for (size_t i = 1; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 1000);
  // The end is counted from the raised start: 1 .. 11.
  EXPECT_FLOAT_EQ(WindowMean(ramp, -5, 10), 6.0f);
  // 529990 .. 530010 of a long record: all 21 samples, the longest records' tails included.
  EXPECT_FLOAT_EQ(WindowMean(ramp, 529990, 20), (9945 + 0 + 55) / 21.0f);
  EXPECT_FLOAT_EQ(WindowMean(ramp, 599990, 100), 9945 / 11.0f);  // 599990 .. 600000
  // A window reaching past a short array reads what the array holds: 4 and 10.
  const std::vector<float> a = Samples({1, 2, 3, 4, 10});
  EXPECT_FLOAT_EQ(WindowMean(a, 4, 100), 7.0f);
  EXPECT_FLOAT_EQ(WindowCovariance(a, Samples({0, 0, 0, 1}), 3, 100), 0.25f);  // 3..4
}

EigenMatrix Matrix(std::initializer_list<std::initializer_list<float>> rows) {
  EigenMatrix m{};
  int r = 1;
  for (const auto& row : rows) {
    int c = 1;
    for (float value : row) m[r][c++] = value;
    ++r;
  }
  return m;
}

TEST(JacobiEigen, DecomposesASymmetricMatrixAndKeepsItsLowerTriangle) {
  const EigenMatrix original = Matrix({{4, 1, 2}, {1, 3, 0}, {2, 0, 5}});
  EigenMatrix a = original;
  EigenMatrix v;
  EigenValues d;
  int32_t rotations = -1;
  JacobiEigen(a, v, d, 3, rotations);
  EXPECT_GT(rotations, 0);
  for (int k = 1; k <= 3; ++k) {
    // original * v_k = d_k * v_k, with v_k of unit length.
    double length = 0.0;
    for (int row = 1; row <= 3; ++row) {
      double product = 0.0;
      for (int col = 1; col <= 3; ++col) product += original[row][col] * v[col][k];
      EXPECT_NEAR(product, d[k] * v[row][k], 2e-5);
      length += v[row][k] * v[row][k];
    }
    EXPECT_NEAR(length, 1.0, 1e-6);
  }
  EXPECT_NEAR(d[1] + d[2] + d[3], 12.0, 1e-5);  // the trace
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= row; ++col) EXPECT_EQ(a[row][col], original[row][col]);
    for (int col = row + 1; col <= 3; ++col) EXPECT_EQ(a[row][col], 0.0f);
  }
}

TEST(JacobiEigen, DiagonalMatrixNeedsNoRotationAndOrderTenIsRefused) {
  EigenMatrix a = Matrix({{2, 0}, {0, 7}});
  EigenMatrix v;
  EigenValues d;
  int32_t rotations = -1;
  JacobiEigen(a, v, d, 2, rotations);
  EXPECT_EQ(rotations, 0);
  EXPECT_EQ(d[1], 2.0f);
  EXPECT_EQ(d[2], 7.0f);
  EXPECT_EQ(v[1][1], 1.0f);
  EXPECT_EQ(v[1][2], 0.0f);

  EigenMatrix full{};
  for (int r = 1; r <= kEigenCells; ++r) full[r][r] = 1.0f, full[1][r] = full[r][1] = 0.5f;
  EigenMatrix untouched = full;
  rotations = 42;
  JacobiEigen(full, v, d, 10, rotations);
  EXPECT_EQ(rotations, 42);
  EXPECT_EQ(full, untouched);
  EXPECT_EQ(d, EigenValues{});
  EXPECT_EQ(v, EigenMatrix{});
}

TEST(SortEigen, OrdersDescendingMovesColumnsAndKeepsEqualValuesInOrder) {
  EigenMatrix v = Matrix({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
  EigenValues d{};
  d[1] = 1, d[2] = 3, d[3] = 2, d[4] = 3;
  SortEigen(v, d, 4);
  EXPECT_EQ(d[1], 3.0f);
  EXPECT_EQ(d[2], 3.0f);
  EXPECT_EQ(d[3], 2.0f);
  EXPECT_EQ(d[4], 1.0f);
  // Columns 2 and 4 (both 3) keep their order; column 1 ends last.
  const float expectedFirstRow[] = {2, 4, 3, 1};
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(v[1][c], expectedFirstRow[c - 1]) << c;
  EXPECT_EQ(v[4][4], 13.0f);
}

TEST(DegreeOfPolarisation, RunsFromOneForALineToZero) {
  struct Case {
    float l1, l2, l3, expected;
  };
  const Case cases[] = {{4, 0, 0, 1.0f},        {2, 2, 0, 0.25f}, {3, 3, 3, 0.0f},
                        {2, 1, 0, 1.5f / 4.5f}, {0, 0, 0, 0.0f},  {0, -1, 1, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(DegreeOfPolarisation(c.l1, c.l2, c.l3), c.expected)
        << c.l1 << " " << c.l2 << " " << c.l3;
  }
}

TEST(Polarisation2D, LinearMotionGivesLinearityOneAtItsAngle) {
  constexpr int kCount = 800;
  const std::vector<float> wave = Wave(kCount, 3.0);
  // Measured from the vertical (b) axis towards the horizontal (a) one.
  for (double degrees : {-80.0, -45.0, -10.0, 0.0, 30.0, 45.0, 60.0, 89.0}) {
    std::vector<float> a(wave.size()), b(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) {
      a[i] = static_cast<float>(wave[i] * std::sin(degrees * kPi / 180));
      b[i] = static_cast<float>(wave[i] * std::cos(degrees * kPi / 180));
    }
    const Polarisation p = Polarisation2D(a, b, 1, kCount);
    EXPECT_NEAR(p.Linearity, 1.0, 1e-5) << degrees;
    EXPECT_NEAR(p.Angle * 180 / kPi, degrees, 1e-3) << degrees;
  }
}

TEST(Polarisation2D, MotionAlongOneAxisOrOnTheDiagonal) {
  constexpr int kCount = 800;
  const std::vector<float> wave = Wave(kCount, 2.0);
  const std::vector<float> still(wave.size(), 0.5f);
  const Polarisation vertical = Polarisation2D(still, wave, 1, kCount);
  EXPECT_FLOAT_EQ(vertical.Linearity, 1.0f);
  EXPECT_EQ(vertical.Angle, 0.0f);
  // Along the horizontal axis the principal vector has no vertical part: 90 degrees, not 0.
  const Polarisation horizontal = Polarisation2D(wave, still, 1, kCount);
  EXPECT_FLOAT_EQ(horizontal.Linearity, 1.0f);
  EXPECT_FLOAT_EQ(horizontal.Angle, static_cast<float>(kPi / 2));
  const Polarisation diagonal = Polarisation2D(wave, wave, 1, kCount);
  EXPECT_FLOAT_EQ(diagonal.Linearity, 1.0f);
  EXPECT_FLOAT_EQ(diagonal.Angle, static_cast<float>(kPi / 4));
}

TEST(Polarisation2D, CircularEllipticAndSilentMotion) {
  constexpr int kCount = 800;
  // A circle has equal principal variances; its direction is whatever rounding makes it.
  const Polarisation circle =
      Polarisation2D(Wave(kCount, 1.0), Wave(kCount, 1.0, kPi / 2), 1, kCount);
  EXPECT_NEAR(circle.Linearity, 0.25, 1e-5);
  // Exactly equal variances and no covariance: nothing to rotate, no direction, angle 0.
  const Polarisation cross = Polarisation2D(Samples({1, -1, 0, 0}), Samples({0, 0, 1, -1}), 1, 4);
  EXPECT_EQ(cross.Linearity, 0.25f);
  EXPECT_EQ(cross.Angle, 0.0f);
  // An ellipse with axes 2 (horizontal) and 1: variance ratio 1/4.
  const Polarisation flat =
      Polarisation2D(Wave(kCount, 2.0), Wave(kCount, 1.0, kPi / 2), 1, kCount);
  EXPECT_NEAR(flat.Linearity, 1.625 / 3.125, 1e-5);
  EXPECT_NEAR(std::fabs(flat.Angle), kPi / 2, 1e-3);
  // The same ellipse turned so its long axis lies 30 degrees from the vertical.
  const std::vector<float> major = Wave(kCount, 2.0), minor = Wave(kCount, 1.0, kPi / 2);
  std::vector<float> a(major.size()), b(major.size());
  const double turn = 30 * kPi / 180;
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] = static_cast<float>(major[i] * std::sin(turn) + minor[i] * std::cos(turn));
    b[i] = static_cast<float>(major[i] * std::cos(turn) - minor[i] * std::sin(turn));
  }
  const Polarisation turned = Polarisation2D(a, b, 1, kCount);
  EXPECT_NEAR(turned.Linearity, 1.625 / 3.125, 1e-5);
  EXPECT_NEAR(turned.Angle, turn, 1e-4);

  const std::vector<float> silence(kCount + 1, 0.0f);
  const Polarisation silent = Polarisation2D(silence, silence, 1, kCount);
  EXPECT_EQ(silent.Linearity, 0.0f);
  EXPECT_EQ(silent.Angle, 0.0f);
}

TEST(Polarisation2D, AgreesExactlyWithItsParts) {
  // Arbitrary motion, windows inside and cut at the end of the shorter array.
  std::vector<float> a(3001), b(2801);
  uint32_t state = 7;
  for (std::vector<float>* samples : {&a, &b}) {
    for (float& value : *samples) {
      state = state * 1664525u + 1013904223u;
      value = static_cast<float>(state) / 4294967296.0f - 0.3f;
    }
  }
  for (auto [first, last] : {std::pair{1, 2800}, std::pair{17, 400}, std::pair{2000, 3000}}) {
    EigenMatrix m{};
    m[1][1] = WindowVariance(a, first, last - first);
    m[1][2] = m[2][1] = WindowCovariance(a, b, first, last - first);
    m[2][2] = WindowVariance(b, first, last - first);
    EigenMatrix v;
    EigenValues d;
    int32_t rotations = 0;
    JacobiEigen(m, v, d, 2, rotations);
    SortEigen(v, d, 2);
    const Polarisation p = Polarisation2D(a, b, first, last);
    EXPECT_EQ(p.Linearity, DegreeOfPolarisation(d[1], d[2], d[3])) << first;
    EXPECT_EQ(p.Angle, static_cast<float>(std::atan(double{v[1][1]} / v[2][1]))) << first;
  }
}

}  // namespace
}  // namespace tembrix
