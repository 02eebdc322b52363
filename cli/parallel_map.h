#pragma once
// Work over many inputs on several threads, its results taken in the inputs' order: a class's
// files checked on every core, their reports written as if one file followed the other.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zunavrex {

// The number of jobs when none is asked for: one per core, at least one.
inline unsigned DefaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

// Runs work(i) for each i below `count` on up to `jobs` threads and hands each result to
// take(i, result) on the calling thread, in the order of i, as soon as it and every one before
// it are done. At most a few results a job wait to be taken, so the memory held stays that of
// a few inputs however many there are. With one job (or one input) everything runs on the
// calling thread, one input after the other. When work throws, the threads finish the inputs
// they hold, take the results before it, and the exception goes on from here.
template <class Result>
void ParallelInOrder(std::size_t count, unsigned jobs,
                     const std::function<Result(std::size_t)>& work,
                     const std::function<void(std::size_t, Result&)>& take) {
    if (jobs > count) jobs = static_cast<unsigned>(count);
    if (jobs <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Result r = work(i);
            take(i, r);
        }
        return;
    }
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    const std::size_t window = std::size_t{4} * jobs;
    std::vector<Slot> slots(count);
    std::mutex mutex;
    // Two conditions, so that a result done wakes only the taker, and only when it is the one
    // it waits for, and a result taken wakes only the threads waiting for room.
    std::condition_variable ready; // slots[taken] is done
    std::condition_variable room;  // a thread may claim another input
    std::size_t claimed = 0;       // inputs handed to a thread
    std::size_t taken = 0;         // results taken, in order
    int waitingForRoom = 0;
    bool stopping = false; // a failure was met: no input is handed out any more

    const auto worker = [&]() {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mutex);
                ++waitingForRoom;
                room.wait(lock, [&] {
                    return stopping || claimed >= count || claimed < taken + window;
                });
                --waitingForRoom;
                if (stopping || claimed >= count) return;
                i = claimed++;
            }
            Slot done;
            try {
                done.result.emplace(work(i));
            } catch (...) {
                done.failure = std::current_exception();
            }
            bool wake = false;
            {
                std::lock_guard lock(mutex);
                if (done.failure) stopping = true;
                slots[i] = std::move(done);
                wake = i == taken;
            }
            if (wake) ready.notify_one();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(jobs);
    for (unsigned t = 0; t < jobs; ++t)
        threads.emplace_back(worker);

    std::exception_ptr failure;
    while (taken < count && !failure) {
        Slot slot;
        bool wakeWorkers = false;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return slots[taken].result || slots[taken].failure; });
            slot = std::move(slots[taken]);
            slots[taken] = Slot{};
            if (slot.failure) {
                failure = slot.failure;
                stopping = true;
            } else {
                ++taken;
            }
            wakeWorkers = waitingForRoom > 0 || stopping;
        }
        if (wakeWorkers) room.notify_all();
        if (failure) break;
        try {
            take(taken - 1, *slot.result);
        } catch (...) {
            failure = std::current_exception();
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            room.notify_all();
        }
    }
    for (std::thread& t : threads)
        t.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace zunavrex
