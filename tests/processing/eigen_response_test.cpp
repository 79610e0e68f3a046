#include "processing/eigen_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "processing/eigen_result_files.h"

namespace tembrix {
namespace {

constexpr int kN = 1024;
constexpr float kDf = 1000.0f / kN;  // 1 ms samples

EigenTransferTable Table(std::initializer_list<std::array<float, 4>> rows) {
  EigenTransferTable table;
  for (const std::array<float, 4>& row : rows) table.AddRow(row);
  return table;
}

TSingleDynArray Cosine(int bin, float amplitude) {
  TSingleDynArray samples(kN + 1, 0.0f);
  for (int i = 1; i <= kN; ++i) {
    samples[i] = amplitude * static_cast<float>(std::cos(2 * M_PI * bin * (i - 1) / kN));
  }
  return samples;
}

TEST(EigenSweep, CountsTheEigenfrequenciesOrRefuses) {
  struct Case {
    double min, max, step;
    int64_t count;
    double last;
    const char* refusal;
  };
  for (const Case& c :
       {Case{10, 50, 1, 41, 50, ""}, Case{10, 50, 3, 14, 49, ""}, Case{10, 11, 0.5, 3, 11, ""},
        Case{10, 10, 1, 1, 10, ""}, Case{10, 50, 0, 0, 0, "frequency step must be greater than 0"},
        Case{10, 50, -1, 0, 0, "frequency step must be greater than 0"},
        Case{50, 10, 1, 0, 0, "nr. of eigenfrequencies <= 0"},
        // No eigenfrequency above the maximum, also where the range is no whole number of steps.
        Case{10, 17, 2, 4, 16, ""}, Case{10, 9.5, 1, 0, 0, "nr. of eigenfrequencies <= 0"},
        Case{0.1, 0.7, 0.3, 3, 0.7, ""}, Case{10, 10.9, 0.3, 4, 10.9, ""}}) {
    const EigenSweep sweep = PlanEigenSweep(c.min, c.max, c.step);
    EXPECT_EQ(sweep.count, c.count) << c.min << " " << c.max << " " << c.step;
    EXPECT_EQ(sweep.refusal, c.refusal);
    if (c.count > 0) {
      EXPECT_DOUBLE_EQ(sweep.Frequency(sweep.count), c.last);
    }
  }
}

TEST(EigenResponse, AnIdentityTableGivesBackTheInputWithoutMeanAndNyquistTerms) {
  TSingleDynArray x = Cosine(5, 2.0f);
  for (int i = 1; i <= kN; ++i) x[i] += 0.5f + (i % 2 == 0 ? 0.25f : -0.25f);  // DC and Nyquist
  const TSingleDynArray y = Cosine(40, 1.0f);
  const TSingleDynArray z = Cosine(100, 3.0f);
  EigenResponse response({&x, &y, &z, nullptr}, kN, kDf);
  const EigenTransferTable identity = Table({{0, 1, 1, 1}, {100, 1, 1, 1}});
  for (double f0 : {10.0, 20.0, 30.0}) {
    response.Step(identity, f0);
    for (int i = 1; i <= kN; ++i) {
      ASSERT_NEAR(response.Response(0)[i], Cosine(5, 2.0f)[i], 1e-4) << i;
      ASSERT_NEAR(response.Response(2)[i], z[i], 1e-4) << i;
    }
    EXPECT_NEAR(response.Peaks()[1], 1.0, 1e-4);
    EXPECT_EQ(response.Peaks()[3], 0.0);  // not analysed
  }
  EXPECT_FALSE(response.Analysed(3));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(response.Best(c).frequency, 10.0);  // equal: the first
}

// A triangle over f/f0 (0 at 0 and 2, 1 at 1) on a cosine of 19.53125 Hz: the peak at f0 is the
// triangle's value at 19.53125 / f0, and the largest lies at the f0 nearest the cosine.
TEST(EigenResponse, ATriangleTableOverACosineGivesTheTriangleAtEachEigenfrequency) {
  const TSingleDynArray x = Cosine(20, 1.0f);
  const TSingleDynArray y = Cosine(20, 2.0f);
  const TSingleDynArray z = Cosine(20, 3.0f);
  EigenResponse response({&x, &y, &z, nullptr}, kN, kDf);
  const EigenTransferTable triangle = Table({{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 0, 0, 0}});
  const EigenSweep sweep = PlanEigenSweep(10, 30, 5);
  std::vector<std::string> lines;
  for (int64_t m = 1; m <= sweep.count; ++m) {
    response.Step(triangle, sweep.Frequency(m));
    lines.push_back(EigenListLine(sweep.Frequency(m), response.Peaks(), 2));
  }
  const std::vector<std::string> expected = {
      "10.00 0.05 0.09 0.14 0.00", "15.00 0.70 1.40 2.09 0.00", "20.00 0.98 1.95 2.93 0.00",
      "25.00 0.78 1.56 2.34 0.00", "30.00 0.65 1.30 1.95 0.00"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(response.Best(2).frequency, 20.0);
  EXPECT_NEAR(response.Best(2).peak, 3.0 * 19.53125 / 20.0, 1e-4);
  EXPECT_EQ(
      EigenTotalLines({20, 20, 20, 0}, {0.98, 1.95, 3.91, 0}, 2),
      (std::vector<std::string>{"total max values", "x-comp.: 20.00 0.98", "y-comp.: 20.00 1.95",
                                "z-comp.: 20.00 3.91", "aux-comp.: 0.00 0.00"}));
}

// The triangle on a cosine whose bin lies a rounding error above the eigenfrequency's row: the
// response is the cosine itself, to the list's four decimals, at any amplitude.
TEST(EigenResponse, ACosineOnATableRowRespondsWithThatRowsFactor) {
  const float df = 1.0000001f;  // bin 21 lies at 20.000002 Hz
  const EigenTransferTable triangle = Table({{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 0, 0, 0}});
  const TSingleDynArray x = Cosine(20, 2.0f);
  EigenResponse response({&x, &x, &x, nullptr}, kN, df);
  response.Step(triangle, 20.0);
  EXPECT_EQ(EigenListLine(20.0, response.Peaks(), 4), "20.0000 2.0000 2.0000 2.0000 0.0000");

  const TSingleDynArray loud = Cosine(20, 5e6f);
  EigenResponse loudResponse({&loud, nullptr, nullptr, nullptr}, kN, df);
  loudResponse.Step(triangle, 20.0);
  EXPECT_NEAR(loudResponse.Peaks()[0], 5e6, 50.0);  // the float transform's rounding only
}

TEST(EigenResponse, TheAuxiliaryChannelRespondsThroughTheZColumn) {
  const TSingleDynArray x = Cosine(20, 1.0f);
  EigenResponse response({&x, &x, &x, &x}, kN, kDf);
  response.Step(Table({{0, 1, 2, 3}, {9, 1, 2, 3}}), 10.0);
  EXPECT_NEAR(response.Peaks()[0], 1.0, 1e-4);
  EXPECT_NEAR(response.Peaks()[1], 2.0, 1e-4);
  EXPECT_NEAR(response.Peaks()[3], 3.0, 1e-4);
}

}  // namespace
}  // namespace tembrix
