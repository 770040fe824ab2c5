/*
 * Runs the notification service against a hand-driven clock, a captured log and a settings file in
 * a temporary folder. A test sends notifications with a future fire time, moves the clock and
 * calls pump, which delivers what has come due to the subscribers, the log and the delivered list.
 * Building another service on the same fixture stands for a new run of the program, since the two
 * share nothing but the file and the fixture's clock and log. Delivered and shown are separate
 * outcomes: a due notification without permission or a registered channel is still consumed.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/notify/NotificationService.h"

using namespace platform;

namespace {

// The services made here hold lambdas that capture this, so the fixture has to outlive them and
// stay where it is.
struct Fixture {
    TempDir dir;
    double clock = 1'700'000'000.0;
    std::vector<std::string> log;

    NotificationService make(NotificationSettings settings = {}) {
        return NotificationService(dir / NotificationService::file_name, settings, [this] { return clock; },
                                   [this](std::string_view line) { log.emplace_back(line); });
    }
};

const char* perm = NotificationService::post_permission;

}  // namespace

TEST(Notifications, PermissionIsAskedOnceAndTheAnswerIsASetting) {
    Fixture f;
    {
        auto refused = f.make({.grant_on_request = false});
        EXPECT_FALSE(refused.permission_granted(perm));
        refused.request_permission(perm);
        EXPECT_FALSE(refused.permission_granted(perm));
        EXPECT_EQ(refused.permission_requests_shown(), 1);
    }
    auto n = f.make({.grant_on_request = true});
    n.request_permission(perm);  // refused before: asked again
    EXPECT_TRUE(n.permission_granted(perm));
    n.request_permission(perm);  // granted: no request shown
    // The count belongs to one service object: the request shown by the refused service above is
    // not in it, and the second call here adds nothing.
    EXPECT_EQ(n.permission_requests_shown(), 1);
    EXPECT_TRUE(f.make().permission_granted(perm));  // kept in the file
}

TEST(Notifications, ScheduledOnesPersistAndAreDeliveredWhenDue) {
    Fixture f;
    {
        auto n = f.make();
        n.request_permission(perm);
        n.register_channel({"channel_id", "Default Channel", "Generic notifications", "", NotificationImportance::Default});
        n.send({0, "hello", "hello mirt", "", "", "channel_id", n.fire_time_in(60)});
        n.send({0, "later", "second", "default", "default", "default_channel", n.fire_time_in(120)});
        EXPECT_EQ(n.scheduled().size(), 2u);
    }
    auto n = f.make();  // a new run finds them in the file
    ASSERT_EQ(n.scheduled().size(), 2u);
    ASSERT_NE(n.channel("channel_id"), nullptr);
    EXPECT_EQ(n.channel("channel_id")->importance, NotificationImportance::Default);
    EXPECT_EQ(n.scheduled()[1].small_icon, "default");

    std::vector<std::pair<std::string, bool>> seen;
    n.subscribe([&](const Notification& x, bool shown) { seen.emplace_back(x.title, shown); });
    // The first notification is due 60 seconds after the start: 59.9 is just short of it, and the
    // next step of 0.2 brings the clock to 60.1.
    f.clock += 59.9;
    n.pump();
    EXPECT_TRUE(seen.empty());
    f.clock += 0.2;
    n.pump();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("hello"), true));
    EXPECT_EQ(f.log.back(), "Notification shown on channel_id: hello - hello mirt");
    // The clock now stands at 160.1 seconds, past the second one's 120.
    f.clock += 100;
    n.pump();  // its channel was never registered: delivered, logged, not shown
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[1].second);
    EXPECT_NE(f.log.back().find("channel \"default_channel\" not registered"), std::string::npos) << f.log.back();
    n.pump();
    EXPECT_EQ(seen.size(), 2u);  // each once
    // Delivery also takes a notification out of the file, so a restart does not deliver it again.
    EXPECT_TRUE(f.make().scheduled().empty());
}

TEST(Notifications, WithoutPermissionDueOnesAreNotShownAndIdsStayUnique) {
    Fixture f;
    std::int64_t first = 0;
    {
        auto n = f.make();
        n.register_channel({"channel_id", "Default Channel", "Generic notifications", "", NotificationImportance::Default});
        first = n.send({0, "a", "a", "", "", "channel_id", n.fire_time_in(1)});
    }
    auto n = f.make();
    const auto second = n.send({0, "b", "b", "", "", "channel_id", n.fire_time_in(1)});
    // Both were sent with id 0 and the service chose the ids. The second run has to avoid the id
    // of the one still scheduled in the file.
    EXPECT_NE(first, second);
    f.clock += 2;
    n.pump();
    // Both count as delivered although no permission was ever requested, one of them having been
    // scheduled by the previous run.
    EXPECT_EQ(n.delivered().size(), 2u);
    EXPECT_NE(f.log.back().find("permission not granted"), std::string::npos);
}

TEST(Notifications, DeferredChangesAreWrittenOnceAtTheFlushAndByTheDestructor) {
    Fixture f;
    const auto file = f.dir / NotificationService::file_name;
    {
        NotificationService n = f.make();
        n.defer_stores(true);
        n.request_permission(perm);
        n.register_channel({"c", "Channel", "", "", NotificationImportance::High});
        n.send({0, "t", "x", "", "", "c", f.clock + 60});
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before the flush";
        n.flush();
        n.flush();
        // Three changes make one write, and the second flush adds none because nothing changed in
        // between.
        EXPECT_EQ(n.stores_written(), 1);
        NotificationService seen = f.make();
        EXPECT_TRUE(seen.permission_granted(perm));
        EXPECT_NE(seen.channel("c"), nullptr);
        EXPECT_EQ(seen.scheduled().size(), 1u);
        // Deferring is still on, so this change is only in memory until the scope ends.
        n.send({0, "later", "x", "", "", "c", f.clock + 90});  // left for the destructor
    }
    EXPECT_EQ(f.make().scheduled().size(), 2u) << "the destructor writes what the last flush did not";
}
