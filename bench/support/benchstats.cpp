/*
 * Picks percentiles from sorted samples and reads CPU clocks and resident memory from the system.
 */
#include "benchstats.h"

#include <algorithm>
#include <cstdio>
#include <time.h>
#include <unistd.h>

namespace ploqbench {

double median(std::vector<double> v)
{
    return percentile(std::move(v), 0.5);
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // For p = 0.5, five samples give 2.5, cut to index 2; four give 2.0, also index 2.
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

qint64 threadCpuNs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 processCpuNs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double rssMb()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long size = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    // statm counts pages: 1,024 pages of 4,096 bytes give 4.0.
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

}
