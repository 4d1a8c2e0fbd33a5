#include "base/hashing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// What a file that knew the secret could aim at one bucket of a standard table must spread under any other secret.
TEST(SecretTextHash, TextsAimedAtOneBucketUnderOneSecretSpreadUnderAnother) {
    constexpr std::size_t Buckets = 1031; // a prime, as standard tables take
    constexpr std::size_t Aimed = 64;
    const SecretTextHash known(0x9E3779B97F4A7C15), secret(0xD6E8FEB86659FD93);

    std::vector<std::string> texts;
    for (std::uint64_t n = 0; texts.size() < Aimed; ++n) {
        auto text = std::to_string(n);
        if (known(text) % Buckets == 0) texts.push_back(std::move(text));
    }
    std::set<std::size_t> buckets;
    for (const auto& text : texts)
        buckets.insert(secret(text) % Buckets);
    // 64 texts thrown at random fill about 62 buckets; fewer than 48 would take a hash that forgets the secret.
    EXPECT_GE(buckets.size(), 48U);
}

TEST(ByUnits, EmptyTextsAreEqualWhateverTheirData) {
    EXPECT_TRUE(ByUnits::Equal(std::u16string_view(), std::u16string_view(u"a", 0)));
    EXPECT_FALSE(ByUnits::Equal(std::u16string_view(), u"a"));
}

} // namespace
} // namespace Orvane
