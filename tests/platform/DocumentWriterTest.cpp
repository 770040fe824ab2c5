// A document written on a thread of its own: the newest contents win, a
// damaged file is kept aside once, errors come back to the caller, and the
// notification store written this way reads back as it was left.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/DocumentWriter.h"
#include "platform/notify/NotificationService.h"

using namespace platform;

TEST(DocumentWriter, WritesTheNewestContentsAndReportsOnce) {
    TempDir dir;
    const auto path = dir / "doc.json";
    DocumentWriter writer(path, false);
    std::string error = "untouched";
    EXPECT_FALSE(writer.take_result(error)) << "nothing written yet";
    for (int i = 0; i < 50; ++i) writer.write("version " + std::to_string(i));
    writer.wait();
    EXPECT_EQ(read_file(path).text, "version 49");
    ASSERT_TRUE(writer.take_result(error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(writer.take_result(error));
    EXPECT_FALSE(std::filesystem::exists(dir / "doc.json.tmp"));
}

TEST(DocumentWriter, KeepsADamagedDocumentAsideOnceAndReportsErrors) {
    TempDir dir;
    const auto path = dir / "doc.json";
    { std::ofstream(path) << "{ damaged"; }
    {
        DocumentWriter writer(path, true);
        writer.write("first");
        writer.wait();
        writer.write("second");
        writer.wait();
        EXPECT_EQ(read_file(path).text, "second");
        // The copy aside is the damaged file, not the first good one.
        EXPECT_EQ(read_file(dir / "doc.json.broken").text, "{ damaged");
    }
    // A folder where the document should be: the write fails and says so.
    std::filesystem::create_directories(dir / "taken" / "inner");
    DocumentWriter blocked(dir / "taken", false);
    blocked.write("data");
    blocked.wait();
    std::string error;
    ASSERT_TRUE(blocked.take_result(error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

TEST(DocumentWriter, TheNotificationStoreWrittenInTheBackgroundReadsBack) {
    TempDir dir;
    const auto path = dir / NotificationService::file_name;
    std::vector<std::string> lines;
    {
        NotificationService service(path, {}, [] { return 1000.0; }, [&](std::string_view l) { lines.emplace_back(l); });
        service.write_in_background(true);
        service.defer_stores(true);
        service.request_permission(NotificationService::post_permission);
        service.register_channel({"channel_id", "Reminders", "", "", NotificationImportance::Default});
        service.flush();
        service.send({0, "Come back", "The night goes on", "", "", "channel_id", 1060});
        service.flush();
    }  // the destructor finishes the writes
    NotificationService again(path, {}, [] { return 1000.0; }, [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_TRUE(again.permission_granted(NotificationService::post_permission));
    ASSERT_NE(again.channel("channel_id"), nullptr);
    EXPECT_EQ(again.scheduled().size(), 1u);
    EXPECT_TRUE(again.load_error().empty()) << again.load_error();
    for (const auto& l : lines) EXPECT_EQ(l.find("could not be stored"), std::string::npos) << l;
}
