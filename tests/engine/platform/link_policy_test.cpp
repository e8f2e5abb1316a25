#include "engine/platform/link_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct LinkCase {
    std::string url;
    bool openable;
};

class LinkPolicyTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkPolicyTest, OpensOnlyWebAndStoreLinksOfPlainCharacters) {
    EXPECT_EQ(is_openable_link(GetParam().url), GetParam().openable) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkPolicyTest,
    ::testing::Values(LinkCase{"https://example.org/velmora", true},
                      LinkCase{"market://details?id=org.example.velmora", true},
                      LinkCase{"HTTPS://example.org/", true}, LinkCase{"Market://search?q=pub:Example", true},
                      LinkCase{"https://example.org/donasi?a=1&b=%20x#top", true},
                      LinkCase{"http://example.org/", false}, LinkCase{"file:///etc/passwd", false},
                      LinkCase{"javascript:alert(1)", false}, LinkCase{"intent://scan#Intent;end", false},
                      LinkCase{"market:details?id=x", false}, LinkCase{"https:/example.org", false},
                      LinkCase{"httpsx://example.org", false}, LinkCase{"https://", false},
                      LinkCase{"market://", false}, LinkCase{"", false},
                      LinkCase{" https://example.org", false}, LinkCase{"-https://example.org", false},
                      LinkCase{"https://example.org/a b", false}, LinkCase{"https://example.org/\n", false},
                      LinkCase{std::string("https://exa\0mple.org", 20), false},
                      LinkCase{"https://example.org/\x7F", false},
                      LinkCase{"https://ex\xC3\xA4mple.org", false}));

}  // namespace
}  // namespace velmora
