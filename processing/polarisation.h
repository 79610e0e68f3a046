// Polarisation of the particle motion in a plane: the covariance matrix of two components over a
// window of samples, its eigen decomposition by Jacobi rotations, and the degree of polarisation
// (shown as "linearity") with the direction of the principal axis (shown as "angle"). Sample arrays
// are used from index 1; every value is kept as a 32-bit float, as the hodogram shows them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tembrix {

// The statistics cover the samples start .. start + count (count + 1 samples): the start is
// raised to 1 and the end cut at the array's last element, whatever the record's length, so they
// describe every sample a drawing shows. A negative count or an empty window gives 0.
float WindowMean(const std::vector<float>& samples, int32_t start, int32_t count);
// The population variance (divisor: the number of samples).
float WindowVariance(const std::vector<float>& samples, int32_t start, int32_t count);
// The population covariance of a and b over the same window.
float WindowCovariance(const std::vector<float>& a, const std::vector<float>& b, int32_t start,
                       int32_t count);

// Small symmetric matrices and their eigen systems, indexed from 1 (row, column); index 0 is never
// used. Orders 1 .. kMaxEigenOrder can be decomposed.
inline constexpr int kEigenCells = 10;
inline constexpr int kMaxEigenOrder = 9;
using EigenMatrix = std::array<std::array<float, kEigenCells + 1>, kEigenCells + 1>;
using EigenValues = std::array<float, kEigenCells + 1>;

// The cyclic Jacobi method: the eigenvalues of the symmetric `a` of order `n` into d[1..n], the
// eigenvectors into the columns of v. The elements of `a` above the diagonal are destroyed; its
// diagonal and lower triangle stay. v and d are cleared first; for an order outside
// 1 .. kMaxEigenOrder nothing else is written and `rotations` keeps its value.
void JacobiEigen(EigenMatrix& a, EigenMatrix& v, EigenValues& d, int n, int32_t& rotations);
// Sorts d[1..n] into descending order and moves the columns of v with them; equal values keep
// their order.
void SortEigen(EigenMatrix& v, EigenValues& d, int n);
// From 1 for motion along one line down to 0 for none; 0 when lambda1 is 0. The eigenvalues are
// in descending order.
float DegreeOfPolarisation(float lambda1, float lambda2, float lambda3);

struct Polarisation {
  float Linearity = 0.0f;  // the degree of polarisation
  float Angle = 0.0f;      // radians from the b axis towards the a axis, -pi/2 .. pi/2
};

// The polarisation of the motion (a horizontal, b vertical) over the samples first .. last.
Polarisation Polarisation2D(const std::vector<float>& a, const std::vector<float>& b, int32_t first,
                            int32_t last);

}  // namespace tembrix
