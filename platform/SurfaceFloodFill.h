// The flood fill's pixel scans come in two builds with the same result: the
// portable one, and one using AVX2 vector instructions where the processor has
// them (chosen at start). Tests and benchmarks can choose either to compare them.
#pragma once

namespace surfacefloodfill {

enum class ScanPath { Portable, Avx2 };

// Whether this processor (and this build) can run the path.
bool available(ScanPath path);
// The path the fills use from now on; false (and no change) when it is not available.
bool use(ScanPath path);
ScanPath current();

} // namespace surfacefloodfill
