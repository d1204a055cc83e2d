// Where a firm lives, and how it may be shown: a password never leaves the
// connection string.
#include "db/FirmLocation.h"

#include "session/DatabaseLocation.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmLocationTest, APasswordIsNeverShown) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"/srv/firma", "/srv/firma"},
        {"postgresql://server/firma", "postgresql://server/firma"},
        {"postgresql://tarvo:тайна@server/firma", "postgresql://tarvo@server/firma"},
        {"postgres://tarvo:a%40b@server:5433/firma?sslmode=require",
         "postgres://tarvo@server:5433/firma?sslmode=require"},
        {"postgresql:///firma?host=/run/pg&password=x&user=tarvo",
         "postgresql:///firma?host=/run/pg&user=tarvo"},
        {"postgresql:///firma?password=x", "postgresql:///firma"},
        {"POSTGRESQL://u:p@h/d", "POSTGRESQL://u@h/d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithoutPassword(c.given), c.shown) << c.given;
        EXPECT_EQ(IsServerLocation(c.given), QString(c.given).contains("://")) << c.given;
    }
    EXPECT_EQ(WindowTitleAt("TARVO", "postgresql://u:p@h/d"), "TARVO - postgresql://u@h/d");
    EXPECT_EQ(WindowTitleAt("TARVO", "/srv/firma"), "TARVO");
}

} // namespace
