// What every benchmark program shares: a quick mode for the test command, a watchdog that ends
// a run that has stopped making progress, timing a piece of work, and the median of a run's
// samples.

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <type_traits>
#include <vector>

namespace quillbox::bench {

// Under the test command's own limit (two minutes), so a stuck quick run says why it ended.
constexpr std::chrono::seconds quickDeadline{90};
// Far beyond the longest ordinary run on a busy machine.
constexpr std::chrono::seconds fullDeadline{900};

// True when "--quick" is among the arguments; takes it out, so the rest reach the libraries as
// given.
inline bool takeQuickFlag(int &argc, char **argv)
{
    bool quick = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else
            argv[kept++] = argv[i];
    }
    if (kept < argc)
        argv[kept] = nullptr;
    argc = kept;
    return quick;
}

// Ends the process with exit code 3 and a line on stderr once `deadline` has passed, whatever
// the main thread is waiting for. _Exit: the main thread may hold any lock, so nothing may run
// at exit.
inline void startWatchdog(const char *program, std::chrono::seconds deadline)
{
    std::thread([program, deadline] {
        std::this_thread::sleep_for(deadline);
        std::fprintf(stderr, "%s: still running after %lld s, stopped by its watchdog\n", program,
                     static_cast<long long>(deadline.count()));
        std::fflush(stderr);
        std::_Exit(3);
    }).detach();
}

inline void startWatchdog(const char *program, bool quick)
{
    startWatchdog(program, quick ? quickDeadline : fullDeadline);
}

inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Runs `work` once, adds the milliseconds it took to `samples` and returns what it returned,
// so a run can check its result outside the time taken.
template<typename Work>
auto timed(std::vector<double> &samples, Work &&work) -> decltype(work())
{
    const auto start = std::chrono::steady_clock::now();
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        samples.push_back(millisecondsSince(start));
    } else {
        auto result = work();
        samples.push_back(millisecondsSince(start));
        return result;
    }
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace quillbox::bench
