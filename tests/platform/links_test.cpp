#include "platform/desktop/desktop_links.h"
#include "platform/file_io.h"
#include "support/game_test.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace zentiq::platform {
namespace {

using LinksTest = PlatformTest;

TEST_F(LinksTest, OnlyWebMailStoreAndSocialLinksOpen) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "", "smb://host/https://",
                            "httpsx://a", "https://a\nb"})
        EXPECT_FALSE(Links::instance().open(url)) << url;
    EXPECT_TRUE(events("open").empty());

    for (const char* url :
         {"HTTPS://example.com", "mailto:a@example.com?subject=a%20b", "market://details?id=a", "fb://page/1"}) {
        ASSERT_TRUE(Links::instance().open(url)) << url;
        EXPECT_EQ(events("open").back().params["url"].asString(), url);
    }
}

TEST(Links, TheOpenerGetsTheLinkAsOneUntouchedArgument) {
    const TempFolder folder;
    const std::string opener = folder / "xdg-open";
    // The script puts each argument in brackets of its own, so a link split at its space would
    // leave two pairs instead of one.
    ASSERT_TRUE(replaceFile(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.arguments\"\n"));
    ::chmod(opener.c_str(), 0700);
    const std::string url = "https://example.com/a b;$(exit)'\"&";

    // Copied, since setenv may overwrite the text that getenv points to.
    const std::string searchPath = std::getenv("PATH");
    ::setenv("PATH", folder.path().c_str(), 1);
    DesktopLinks().open(url);
    ::setenv("PATH", searchPath.c_str(), 1);
    ::wait(nullptr);

    EXPECT_EQ(readWholeFile(opener + ".arguments"), '[' + url + ']');
}

} // namespace
} // namespace zentiq::platform
