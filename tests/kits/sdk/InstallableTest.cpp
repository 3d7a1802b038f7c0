// The process-wide SDK slot: an install lasts as long as its guard, and a guard gives the slot
// back as it found it, whatever order the guards go in.
#include <gtest/gtest.h>

#include <memory>

#include "kits/sdk/Installable.h"

namespace {

struct Service : bm::sdk::Installable<Service> {
    explicit Service(int n) : id(n) {}
    int id;
};

int currentId() {
    auto s = Service::current();
    return s ? s->id : 0;
}

TEST(Installable, AGuardRestoresWhatWasInstalledBeforeIt) {
    EXPECT_EQ(currentId(), 0);
    {
        auto app = Service::install(std::make_shared<Service>(1));
        {
            const auto test = Service::install(std::make_shared<Service>(2));
            EXPECT_EQ(currentId(), 2);
        }
        EXPECT_EQ(currentId(), 1);
        {
            const auto none = Service::install(nullptr);  // "no SDK" over the application's
            EXPECT_EQ(currentId(), 0);
        }
        EXPECT_EQ(currentId(), 1);
        bm::sdk::InstallGuard moved = std::move(app);  // the install goes with the guard
        EXPECT_EQ(currentId(), 1);
    }
    EXPECT_EQ(currentId(), 0);
}

TEST(Installable, GuardsReleasedOutOfOrderLeaveTheNewestInstall) {
    auto first = Service::install(std::make_shared<Service>(1));
    auto second = Service::install(std::make_shared<Service>(2));
    first.release();  // the older one goes first: the newer stays current
    EXPECT_EQ(currentId(), 2);
    second.release();
    EXPECT_EQ(currentId(), 0);
    second.release();  // a second release does nothing
    EXPECT_EQ(currentId(), 0);
}

}  // namespace
