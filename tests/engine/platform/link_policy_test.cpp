// Tests of src/engine/platform/link_policy.h: Whether a link may be handed to the system to open.

#include "engine/platform/link_policy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmora {
namespace {

// Runs a table of named URLs through is_openable_link and compares each answer with the one in its
// row. The accepted rows have https or market, in either letter case, then :// and something after
// it. The refused rows cover other schemes, missing slashes, nothing after the slashes, and
// characters such as a space, a control byte or a byte outside ASCII.
struct LinkCase {
    const char* name;
    std::string url;
    bool openable;
};
// GoogleTest finds this overload through the namespace of LinkCase and prints the row's name in a
// failure.
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkPolicyTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkPolicyTest, OpensOnlyWebAndStoreLinksOfPlainCharacters) {
    EXPECT_EQ(is_openable_link(GetParam().url), GetParam().openable) << GetParam().url;
}

// The nul row passes its length, 20, because a std::string made from the literal alone would end
// at the \0 after 11 characters. With the length it holds all of them: 11, the NUL itself and the
// 8 of "mple.org".
INSTANTIATE_TEST_SUITE_P(
    Links, LinkPolicyTest,
    ::testing::Values(LinkCase{"https", "https://example.org/velmora", true},
                      LinkCase{"market", "market://details?id=org.example.velmora", true},
                      LinkCase{"scheme_in_capitals", "HTTPS://example.org/", true},
                      LinkCase{"scheme_mixed_case", "Market://search?q=pub:Example", true},
                      LinkCase{"query_and_fragment", "https://example.org/donasi?a=1&b=%20x#top", true},
                      LinkCase{"plain_http", "http://example.org/", false},
                      LinkCase{"file", "file:///etc/passwd", false},
                      LinkCase{"script", "javascript:alert(1)", false},
                      LinkCase{"intent", "intent://scan#Intent;end", false},
                      LinkCase{"market_without_slashes", "market:details?id=x", false},
                      LinkCase{"one_slash", "https:/example.org", false},
                      LinkCase{"longer_scheme", "httpsx://example.org", false},
                      LinkCase{"https_and_nothing", "https://", false},
                      LinkCase{"market_and_nothing", "market://", false}, LinkCase{"empty", "", false},
                      LinkCase{"leading_space", " https://example.org", false},
                      LinkCase{"leading_dash", "-https://example.org", false},
                      LinkCase{"inner_space", "https://example.org/a b", false},
                      LinkCase{"newline", "https://example.org/\n", false},
                      LinkCase{"nul", std::string("https://exa\0mple.org", 20), false},
                      LinkCase{"delete_character", "https://example.org/\x7F", false},
                      LinkCase{"non_ascii", "https://ex\xC3\xA4mple.org", false}));

}  // namespace
}  // namespace velmora
