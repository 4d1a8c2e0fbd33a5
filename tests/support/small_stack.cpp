/*
 * Runs a function on a POSIX thread whose stack is 1 MB, so that recursion too deep for such a
 * thread shows.
 */
#include "support/small_stack.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace Orvane::Testing {

void RunOnSmallStack(std::function<void()> work) {
    const auto run = [](void* function) -> void* {
        (*static_cast<std::function<void()>*>(function))();
        return nullptr;
    };

    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, std::size_t{1} << 20), 0);
    pthread_t thread;
    // The thread gets a pointer to the parameter itself, which stays alive because this function
    // joins before it returns.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

} // namespace Orvane::Testing
