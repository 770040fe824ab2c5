// Local notifications: the permission refused, granted and already granted,
// the channels' fields, the scheduled texts and delays, and one more
// notification for every start of the scene.
#include <gtest/gtest.h>

#include "ServicesTestRun.h"
#include "services/notifications/NotificationCont.h"

using services_test::ScriptRun;

TEST(Notifications, PermissionAskedOnceWhenMissingAndRefusalChangesNothingElse) {
  struct Case {
    const char* settings;
    int requests;
    bool granted;
  };
  const Case cases[] = {
      // Refused: NotificationCont asks on creation, androidnotifi asks again.
      {"notifications: {grant: false}\n", 2, false},
      // Granted at the first question: the second behaviour finds it granted.
      {"notifications: {grant: true}\n", 1, true},
      // Granted in an earlier run: nobody asks.
      {"store:\n  files:\n    notifications.json: '{\"permissions\": {\"android.permission.POST_NOTIFICATIONS\": true}}'\n",
       0, true},
  };
  for (const Case& c : cases) {
    ScriptRun s;
    auto r = s.run(std::string("start: NotificationsFixture\n") + c.settings + R"(steps:
  - frames: 1
  - expect: {notifications: {registered: channel_id, scheduled: 1, title: hello, text: hello mirt, channel: channel_id, due_in: 60}}
)");
    EXPECT_EQ(r.exit_code, 0) << c.settings << r.message;
    const auto& service = s.hub().notifications();
    EXPECT_EQ(service.permission_requests_shown(), c.requests) << c.settings;
    EXPECT_EQ(service.permission_granted(platform::NotificationService::post_permission), c.granted) << c.settings;
    // The permission, the channel and the notification of the first frame: one write of the store.
    EXPECT_EQ(service.stores_written(), 1) << c.settings;
  }
}

TEST(Notifications, ChannelFieldsAndNotificationCont) {
  ScriptRun s;
  auto r = s.run("start: NotificationsFixture\nsteps:\n  - frames: 1\n");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  auto& service = s.hub().notifications();
  const platform::NotificationChannel* ch = service.channel("channel_id");
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->name, "Default Channel");
  EXPECT_EQ(ch->description, "Generic notifications");
  EXPECT_EQ(ch->group, "");
  EXPECT_EQ(ch->importance, platform::NotificationImportance::Default);
  ASSERT_EQ(service.scheduled().size(), 1u);
  EXPECT_EQ(service.scheduled()[0].small_icon, "") << "androidnotifi sets no icon";

  // NotificationCont sends on its own channel, which it registers first.
  EXPECT_EQ(service.channel("default_channel"), nullptr);
  s.engine().find_component<NotificationCont>()->SendNotification("Night shift", "Your burger is cold", 30);
  const platform::NotificationChannel* def = service.channel("default_channel");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->name, "Default Channel");
  ASSERT_EQ(service.scheduled().size(), 2u);
  const platform::Notification& n = service.scheduled()[1];
  EXPECT_EQ(n.channel, "default_channel");
  EXPECT_EQ(n.title, "Night shift");
  EXPECT_EQ(n.text, "Your burger is cold");
  EXPECT_EQ(n.small_icon, "default");
  EXPECT_EQ(n.large_icon, "default");
  EXPECT_NEAR(n.fire_time - service.now(), 30.0, 0.1);
}

TEST(Notifications, EveryStartOfTheSceneSchedulesOneMore) {
  ScriptRun s;
  auto r = s.run(R"(start: NotificationsFixture
steps:
  - frames: 1
  - load: NotificationsFixture
  - frames: 1
  - expect: {notifications: {scheduled: 2, title: hello}}
  - expect: {not: {notifications: {due_in: 30}}}
  - wait: 61
  - expect: {notifications: {delivered: 2, scheduled: 0}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
}
