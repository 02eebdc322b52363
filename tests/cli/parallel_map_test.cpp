// Work over many inputs on several threads, taken in the inputs' order.

#include "cli/parallel_map.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace zunavrex {
namespace {

// Runs ParallelInOrder with a worker that turns an index into a result and a taker that is handed
// the index with its result, then checks what the taker saw. The first test varies the number of
// inputs and jobs, down to no input and up to more jobs than inputs; the second makes the worker,
// then the taker, throw. The taker fills a plain vector without a lock, so the tests count on its
// calls not overlapping, while the run counter is atomic because workers may overlap.
TEST(ParallelInOrderTest, ResultsAreTakenInOrderWhateverTheJobs) {
    for (const std::size_t count : {0u, 1u, 7u, 300u}) {
        for (const unsigned jobs : {1u, 2u, 8u, 64u}) {
            SCOPED_TRACE(std::to_string(count) + " inputs, " + std::to_string(jobs) + " jobs");
            std::atomic<int> runs = 0;
            std::vector<std::size_t> taken;
            ParallelInOrder<std::string>(
                count, jobs,
                [&runs](std::size_t i) {
                    ++runs;
                    // Inputs of unequal cost, so that they end out of order.
                    std::string s;
                    // The length jumps about with i: none for input 0, 1919 characters for input
                    // 1, 1838 for input 2.
                    for (std::size_t k = 0; k < (i * 7919) % 2000; ++k)
                        s += static_cast<char>('a' + k % 26);
                    return std::to_string(i) + ":" + std::to_string(s.size());
                },
                [&taken](std::size_t i, std::string& r) {
                    EXPECT_EQ(r, std::to_string(i) + ":" + std::to_string((i * 7919) % 2000));
                    taken.push_back(i);
                });
            // An input worked twice would show here even if its result was taken once.
            EXPECT_EQ(runs, static_cast<int>(count));
            ASSERT_EQ(taken.size(), count);
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(taken[i], i);
        }
    }
}

TEST(ParallelInOrderTest, AFailureComesAfterTheResultsBeforeIt) {
    for (const unsigned jobs : {1u, 4u}) {
        SCOPED_TRACE(std::to_string(jobs) + " jobs");
        std::vector<std::size_t> taken;
        EXPECT_THROW(ParallelInOrder<int>(
                         100, jobs,
                         [](std::size_t i) {
                             // With 4 jobs, later inputs may already have run when 37 throws;
                             // their results must still not be taken.
                             if (i == 37) throw std::runtime_error("37");
                             return static_cast<int>(i);
                         },
                         [&taken](std::size_t i, int&) { taken.push_back(i); }),
                     std::runtime_error);
        ASSERT_EQ(taken.size(), 37u);
        for (std::size_t i = 0; i < taken.size(); ++i)
            EXPECT_EQ(taken[i], i);
    }
    // A failure while a result is taken stops the rest too.
    std::vector<std::size_t> taken;
    EXPECT_THROW(ParallelInOrder<int>(
                     100, 4, [](std::size_t i) { return static_cast<int>(i); },
                     [&taken](std::size_t i, int&) {
                         // Thrown before the push, so 5 itself is not recorded and 0 to 4 remain.
                         if (i == 5) throw std::runtime_error("5");
                         taken.push_back(i);
                     }),
                 std::runtime_error);
    EXPECT_EQ(taken.size(), 5u);
}

} // namespace
} // namespace zunavrex
