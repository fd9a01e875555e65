#pragma once

// Clocks and summaries the benchmarks print their figures with.
#include <QtGlobal>
#include <vector>

namespace ploqbench {

// The middle sample (the upper one of an even count); 0 for none.
double median(std::vector<double> v);
// The sample at fraction p of the sorted samples (nearest rank); 0 for none.
double percentile(std::vector<double> v, double p);

// CPU time of the calling thread, and of the whole process.
qint64 threadCpuNs();
qint64 processCpuNs();
// The process's resident memory, -1 when it cannot be read.
double rssMb();

}
