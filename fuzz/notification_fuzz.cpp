// Feeds arbitrary bytes to the notification service as its file on disk:
// any file reads as no notifications or as those it holds validly, never a
// crash; what was read survives the service storing it again.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_folder.h"
#include "platform/notify/NotificationService.h"

namespace {
bool same(const platform::Notification& a, const platform::Notification& b) {
  return a.id == b.id && a.title == b.title && a.text == b.text && a.small_icon == b.small_icon &&
         a.large_icon == b.large_icon && a.channel == b.channel && a.fire_time == b.fire_time;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::write_input("notifications.json", data, size);
  auto clock = [] { return 0.0; };  // nothing read is due, so nothing is delivered
  platform::NotificationService first(file, {}, clock, fuzz::quiet);
  const auto scheduled = first.scheduled();
  const std::size_t channels = first.channels().size();
  const bool granted = first.permission_granted(platform::NotificationService::post_permission);
  // A change makes the service store its whole state.
  first.register_channel({"fuzz_channel", "Fuzz", "", "", platform::NotificationImportance::Low});
  platform::NotificationService second(file, {}, clock, fuzz::quiet);
  if (!second.load_error().empty()) fuzz::fail("a stored state reads back damaged");
  if (second.permission_granted(platform::NotificationService::post_permission) != granted)
    fuzz::fail("the permission changes over a store");
  if (second.channels().size() < channels || !second.channel("fuzz_channel")) fuzz::fail("a channel is lost");
  if (second.scheduled().size() != scheduled.size()) fuzz::fail("a scheduled notification is lost");
  for (std::size_t i = 0; i < scheduled.size(); ++i)
    if (!same(second.scheduled()[i], scheduled[i])) fuzz::fail("a scheduled notification changes over a store");
  std::int64_t id = second.send({0, "t", "x", "", "", "fuzz_channel", 1e12});
  for (const auto& n : scheduled)
    if (n.id == id) fuzz::fail("a new notification takes a stored one's id");
  return 0;
}
