// Reminder notifications: their times and ids, the schedule the model builds from its
// configuration (over a recording service, a manual clock and a small language table), and the
// file that stands for the device's list of notifications (read back from the file itself).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "engagement/local_notifications_model.h"
#include "engagement/local_notifications_utils.h"
#include "engagement/native_local_notifications_service.h"
#include "framework/scene_behaviours.h"
#include "framework/test_world.h"
#include "generation/random_source.h"

namespace VarnFramework::LocalNotifications {
namespace {

using namespace std::chrono;
using Utils = LocalNotificationsUtils;

// 24 December 2026 at the given local time, the clock one hour ahead of UTC.
platform::ManualClock LocalClock(int hour, int minute, int second = 0) {
    // The hour is taken back by one because the clock is built from UTC and an offset: 14:25 local
    // is 13:25 UTC. Hour 0 gives 23:00 UTC of the day before, which is still midnight local.
    return platform::ManualClock(
        sys_days{year{2026} / 12 / 24} + hours{hour - 1} + minutes{minute} + seconds{second},
        hours{1});
}

// Each case is given the window 10 to 21, so the 08:10 row without the dynamic schedule shows that
// the hours are then ignored. A time past 21:00 loses its minutes and seconds, as 21:00:30 becomes
// 21:00:00, while 15:45:12 inside the window is kept to the second.
TEST(LocalNotificationsUtils, TimesFollowTheDayOffsetAndTheHoursOfTheDay) {
    struct Case {
        int hour, minute, second;
        bool dynamic;
        int days;
        const char* expected;
    } cases[] = {
        {14, 25, 0, false, 1, "2026-12-25T14:25:00"},
        {14, 25, 0, false, 3, "2026-12-27T14:25:00"},
        {14, 25, 0, false, 7, "2026-12-31T14:25:00"},
        {8, 10, 0, false, 1, "2026-12-25T08:10:00"},  // no window without the dynamic schedule
        // The window 10 to 21: before it to its start, at or after its end back to its end.
        {8, 10, 0, true, 1, "2026-12-25T10:00:00"},
        {9, 59, 59, true, 2, "2026-12-26T10:00:00"},
        {21, 30, 0, true, 1, "2026-12-25T21:00:00"},
        {21, 0, 30, true, 1, "2026-12-25T21:00:00"},
        {23, 59, 0, true, 1, "2026-12-25T21:00:00"},
        {15, 45, 12, true, 1, "2026-12-25T15:45:12"},
        {10, 0, 0, true, 1, "2026-12-25T10:00:00"},
        {15, 45, 0, true, 10, "2027-01-03T15:45:00"},  // over the year's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + " + " +
                     std::to_string(c.days) + (c.dynamic ? " days, 10 to 21" : " days"));
        const platform::ManualClock clock = LocalClock(c.hour, c.minute, c.second);
        EXPECT_EQ(
            FormatLocalTime(Utils::GetNotificationTime(clock, false, c.dynamic, 10, 21, c.days)),
            c.expected);
    }
}

// Offset 3 moves 08:10 to 08:13 on the same day. The window is passed and switched on as well, yet
// 08:13 is not moved up to 10:00, so the hours do not apply in a development build.
TEST(LocalNotificationsUtils, ADevelopmentBuildCountsDaysAsMinutes) {
    const platform::ManualClock clock = LocalClock(8, 10);
    EXPECT_EQ(FormatLocalTime(Utils::GetNotificationTime(clock, true, true, 10, 21, 3)),
              "2026-12-24T08:13:00");
    EXPECT_EQ(FormatLocalTime(Utils::GetNotificationTime(clock, true, false, 10, 21, 0)),
              "2026-12-24T08:10:00");
}

// The day takes the last two decimal digits, so 110 splits into id 1 and day 10. The largest id,
// 21474835, with day 99 gives 2147483599, which a 32-bit int still holds; the next id with that
// day would give 2147483699, above the limit of 2147483647.
TEST(LocalNotificationsUtils, GeneralIdsJoinTheIdAndTheDayOffsetAndSplitAgain) {
    struct Case {
        int id, day, general;
    } cases[] = {{5, 3, 503},
                 {0, 0, 0},
                 {12, 99, 1299},
                 {1, 10, 110},
                 {Utils::MAX_NOTIFICATION_ID, 99, 2'147'483'599}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        EXPECT_EQ(Utils::AssembleGeneralNotificationID(c.id, c.day), c.general);
        EXPECT_EQ(Utils::GetNotificationIDFromGeneralNotificationID(c.general), c.id);
        EXPECT_EQ(Utils::GetNotificationTimeFromGeneralNotificationID(c.general), c.day);
    }
}

// What the model asked of the device, in order.
struct RecordingService final : ILocalNotificationsService {
    void Initialize() override { calls.push_back("Initialize"); }
    void ClearNotifications() override { calls.push_back("Clear"); }
    void ScheduleNotifications(std::vector<LocalNotificationData> list) override {
        // The size is noted before the list is moved away. calls grows until a test clears it,
        // while scheduled holds the latest list alone.
        calls.push_back("Schedule " + std::to_string(list.size()));
        scheduled = std::move(list);
    }
    std::vector<std::string> calls;
    std::vector<LocalNotificationData> scheduled;
};

class LocalNotificationsModelTest : public ::testing::Test {
  protected:
    LocalNotificationsModelTest() {
        config.enabled = true;
        config.notificationDays = {1, 3, 7, 14};
        config.dynamicSchedule = true;
        config.dynamicScheduleHourMin = 10;
        config.dynamicScheduleHourMax = 21;
        dataConfig.notifications = {{1, "IDS_A_TITLE", "IDS_A_TEXT"},
                                    {2, "IDS_B_TITLE", "IDS_B_TEXT"},
                                    {3, "IDS_C_TITLE", "IDS_C_TEXT"}};
        languages.Parse(Localization::Language::EN,
                        "IDS_A_TITLE,Come back\nIDS_A_TEXT,A grid waits\n"
                        "IDS_B_TITLE,Quick level?\nIDS_B_TEXT,Fill every tile\n"
                        "IDS_C_TITLE,Stars wait\nIDS_C_TEXT,Find them all\n");
        container.BindValue(container);
        container.BindValue<ILocalNotificationsService>(service);
        container.BindValue(config);
        container.BindValue(dataConfig);
        container.BindValue(localization);
        container.BindValue<platform::IClock>(clock);
        container.Bind<NotificationClickedSignal>();
        container.Bind<LocalNotificationsModel>();
    }

    LocalNotificationsModel& Model() {
        LocalNotificationsModel& model = container.GetInstance<LocalNotificationsModel>();
        // Set before the caller runs Initialize, which already builds the first schedule; in a
        // development build the offsets would otherwise count as minutes.
        model.developmentBuild = false;
        return model;
    }

    TestWorld world;
    RecordingService service;
    LocalNotificationsConfig config;
    LocalNotificationsDataConfig dataConfig;
    Localization::LocalizationConfig languages;
    Localization::NullLanguageProvider english;
    Localization::LocalizationModel localization{languages, english};
    platform::ManualClock clock = LocalClock(14, 25);
    // Declared last, so it goes first, while the objects bound in it still exist.
    Context::InjectionContainer container;
};

TEST_F(LocalNotificationsModelTest, SchedulesOneNotificationPerDayOffsetInThePlayersLanguage) {
    Model().Initialize();
    ASSERT_EQ(service.calls, (std::vector<std::string>{"Initialize", "Clear", "Schedule 4"}));
    // The shuffle decides which text a day gets, so each notification is checked against the text
    // of its own id.
    const std::map<int, std::pair<std::string, std::string>> texts = {
        {1, {"Come back", "A grid waits"}},
        {2, {"Quick level?", "Fill every tile"}},
        {3, {"Stars wait", "Find them all"}}};
    const char* times[] = {"2026-12-25T14:25:00", "2026-12-27T14:25:00", "2026-12-31T14:25:00",
                           "2027-01-07T14:25:00"};
    const int days[] = {1, 3, 7, 14};
    std::set<int> ids;
    for (int i = 0; i < 4; ++i) {
        const LocalNotificationData& n = service.scheduled[i];
        const int id = n.generalNotificationID / 100;
        SCOPED_TRACE(n.generalNotificationID);
        EXPECT_EQ(n.generalNotificationID % 100, days[i]);
        ASSERT_TRUE(texts.contains(id));
        EXPECT_EQ(n.title, texts.at(id).first);
        EXPECT_EQ(n.text, texts.at(id).second);
        EXPECT_EQ(FormatLocalTime(n.notificationTime), times[i]);
        if (i < 3)
            ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);  // the first three take each text once
    // The fourth takes the first text of this shuffle again.
    EXPECT_EQ(service.scheduled[3].generalNotificationID / 100,
              service.scheduled[0].generalNotificationID / 100);
}

// Three texts have 3 x 2 x 1 = 6 orders, and 200 seeds give each of them many chances to appear.
// Fixed seeds make the draws repeatable.
TEST_F(LocalNotificationsModelTest, EveryOrderOfTheTextsComesOutOfTheShuffle) {
    std::set<std::vector<int>> orders;
    for (int seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        std::vector<int> order;
        for (const LocalNotificationConfigData& entry : dataConfig.GetRandomedNotificationList())
            order.push_back(entry.id);
        EXPECT_EQ(std::multiset<int>(order.begin(), order.end()), (std::multiset<int>{1, 2, 3}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LocalNotificationsModelTest, FocusRegainedAndConfigurationChangesClearThenScheduleAgain) {
    Model().Initialize();
    service.calls.clear();
    world.scenes.SendApplicationFocus(false);
    EXPECT_TRUE(service.calls.empty());  // losing focus changes nothing

    // Two hours on, the new schedule must count from 16:25 and not from the start-up time.
    clock.Advance(hours{2});  // 16:25
    world.scenes.SendApplicationFocus(true);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"Clear", "Schedule 4"}));
    EXPECT_EQ(FormatLocalTime(service.scheduled[0].notificationTime), "2026-12-25T16:25:00");

    service.calls.clear();
    // A change applied through ApplyJson refreshes at once. The feature stays enabled although the
    // text does not name it, so a field left out keeps its value.
    config.ApplyJson(R"({"notificationDays":[2],"dynamicSchedule":false})");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"Clear", "Schedule 1"}));
    EXPECT_EQ(FormatLocalTime(service.scheduled[0].notificationTime), "2026-12-26T16:25:00");

    service.calls.clear();
    config.ApplyJson(R"({"enabled":false})");
    EXPECT_EQ(service.calls, (std::vector<std::string>{"Clear"}));
}

// Switched off, the service is not asked to schedule; without days or texts it is asked with an
// empty list. A warning is due just where days are configured but texts are missing.
TEST_F(LocalNotificationsModelTest, NothingIsScheduledWhenOffOrWithoutDaysOrTexts) {
    struct Case {
        const char* name;
        bool enabled;
        std::vector<int> days;
        bool texts;
        std::vector<std::string> calls;
        bool warned;
    } cases[] = {
        {"off", false, {1, 3}, true, {"Initialize", "Clear"}, false},
        {"no days", true, {}, true, {"Initialize", "Clear", "Schedule 0"}, false},
        {"no texts", true, {1, 3}, false, {"Initialize", "Clear", "Schedule 0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingService recording;
        LocalNotificationsConfig off;
        off.enabled = c.enabled;
        off.notificationDays = c.days;
        LocalNotificationsDataConfig data;
        if (c.texts)
            data.notifications = dataConfig.notifications;
        container.BindValue<ILocalNotificationsService>(recording);
        container.BindValue(off);
        container.BindValue(data);
        LogCapture log;
        {
            // Made by hand, so that each case has a fresh model injected with its own bindings.
            // The block ends it before the checks, while the objects it takes its callbacks off
            // still exist. No times are compared, so developmentBuild can stay as it is.
            LocalNotificationsModel model;
            container.Inject(model);
            model.Initialize();
        }
        EXPECT_EQ(recording.calls, c.calls);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "No notification texts"), c.warned);
    }
}

// With id 7, day 100 would give 800, which reads as id 8 on day 0, and day -1 would give 699,
// which reads as id 6 on day 99. Days 1 and 99 around them still go through as 701 and 799.
TEST_F(LocalNotificationsModelTest, RefusesDayOffsetsAndIdsThatCouldCollideAndSchedulesTheRest) {
    config.notificationDays = {1, 100, -1, 99};
    dataConfig.notifications = {{7, "IDS_A_TITLE", "IDS_A_TEXT"}};
    LogCapture log;
    Model().Initialize();
    ASSERT_EQ(service.scheduled.size(), 2u);
    EXPECT_EQ(service.scheduled[0].generalNotificationID, 701);
    EXPECT_EQ(service.scheduled[1].generalNotificationID, 799);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "notificationDays[1]: day offset 100 is not in 0..99"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "notificationDays[2]: day offset -1 is not in 0..99"));

    service.scheduled.clear();
    // Schedules one notification with the good id, so that the empty list at the end shows a
    // replacement and not a list left empty.
    config.ApplyJson(R"({"notificationDays":[1]})");
    // Assigning the field does not notify the model; the change of configuration after it makes
    // the model read the new id. That id times 100 is 3000000000, more than a 32-bit int holds.
    dataConfig.notifications = {{30'000'000, "IDS_A_TITLE", "IDS_A_TEXT"}};
    config.ApplyJson(R"({"notificationDays":[2]})");
    EXPECT_TRUE(service.scheduled.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "notification id 30000000 is not in 0.."));
}

TEST_F(LocalNotificationsModelTest, ATouchedNotificationDispatchesItsIdAndDayOffset) {
    std::vector<NotificationClickedData> clicked;
    container.GetInstance<NotificationClickedSignal>().AddListener(
        [&](const NotificationClickedData& data) { clicked.push_back(data); });
    Model().Initialize();
    // 503 splits into id 5 and day 3, 1299 into id 12 and day 99. Neither id is among the
    // fixture's texts, so a touch is reported without the id being configured.
    service.NotificationClicked.Raise(503);
    service.NotificationClicked.Raise(1299);
    EXPECT_EQ(clicked, (std::vector<NotificationClickedData>{{5, 3}, {12, 99}}));
}

// The device's list, as the file holds it.
nlohmann::json ReadList(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, a missing or broken file gives a discarded value; HeldIds then throws
    // at its first at call, which fails the test.
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<int> HeldIds(const std::filesystem::path& file) {
    std::vector<int> ids;
    const nlohmann::json list = ReadList(file);
    for (const auto& n : list.at("notifications"))
        ids.push_back(n.at("generalNotificationID").get<int>());
    return ids;
}

LocalNotificationData Notification(int generalID) {
    return {.notificationTime = {2027, 1, 2, 2, 10, 0, 0},
            .generalNotificationID = generalID,
            .title = "Title",
            .text = "Text"};
}

class NotificationsFileTest : public ::testing::Test {
  protected:
    // openedFrom is static and outlives a service, so a value left in it would reach the next
    // test.
    ~NotificationsFileTest() override { NativeLocalNotificationsService::openedFrom.reset(); }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a service reads it; opening it also drops what the file held.
    void Hold(const std::string& text) { std::ofstream(file) << text; }

    TestWorld world;
    TestFolder folder;
    std::filesystem::path file = folder.Path() / "notifications.json";
    NativeLocalNotificationsService service{file};
};

constexpr const char* OLD_LIST =
    R"({"notifications":[{"time":"2026-12-20T10:00:00","generalNotificationID":301,)"
    R"("title":"Old","text":"Old text"}]})";

// The schedule is asked for first and the clear second, yet the clear must come in the earlier
// frame; otherwise it would wipe the new notification. The file shows one state after each frame:
// the old 301, then nothing, then the new 102.
TEST_F(NotificationsFileTest, AClearTakesEffectBeforeAScheduleAskedForInTheSameFrame) {
    Hold(OLD_LIST);
    service.Initialize();
    service.ScheduleNotifications({{.notificationTime = {2027, 1, 2, 2, 10, 0, 0},
                                    .generalNotificationID = 102,
                                    .title = "Stars wait",
                                    .text = "Find them all"}});
    service.ClearNotifications();
    world.Step(1);
    EXPECT_EQ(HeldIds(file), (std::vector<int>{301}));
    world.Step(1);
    EXPECT_EQ(HeldIds(file), (std::vector<int>{}));
    world.Step(1);
    const nlohmann::json list = ReadList(file);
    EXPECT_EQ(list, nlohmann::json::parse(R"({"notifications":[{"time":"2027-01-02T10:00:00",
        "generalNotificationID":102,"title":"Stars wait","text":"Find them all"}]})"));
}

TEST_F(NotificationsFileTest, AnUnreadableListCountsAsEmptyAndIsReplaced) {
    // In turn: JSON that breaks off, an array where an object is due, and an entry whose id is
    // text instead of a number.
    for (const char* text : {"{\"notifications\":[{\"time\":", "[1,2]",
                             "{\"notifications\":[{\"generalNotificationID\":\"x\"}]}"}) {
        SCOPED_TRACE(text);
        Hold(text);
        LogCapture log;
        service.Initialize();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be read"));
        service.ScheduleNotifications({Notification(205)});
        world.Step(3);
        EXPECT_EQ(HeldIds(file), (std::vector<int>{205}));
    }
}

// 301 is in the held list and 777 is not; both are reported, the second with a warning as well.
TEST_F(NotificationsFileTest, TheNotificationTheGameWasOpenedFromIsReportedAtInitialize) {
    struct Case {
        int id;
        bool warned;
    } cases[] = {{301, false}, {777, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Hold(OLD_LIST);
        NativeLocalNotificationsService::openedFrom = c.id;
        NativeLocalNotificationsService opened{file};
        std::vector<int> touched;
        // Added before Initialize, because the report is made inside that call; no frame is run
        // here.
        opened.NotificationClicked.Add([&](int id) { touched.push_back(id); });
        LogCapture log;
        opened.Initialize();
        EXPECT_EQ(touched, (std::vector<int>{c.id}));
        EXPECT_EQ(log.Contains(LogLevel::Warning, "is not in"), c.warned);
    }
}

// The block ends the service before a frame has run. Four frames are one more than the schedule in
// the first file test took, so a request still alive would have created the file by then. The
// fixture's own service shares the path but is asked for nothing.
TEST_F(NotificationsFileTest, ARequestLeftWaitingByAServiceThatIsGoneDoesNothing) {
    {
        NativeLocalNotificationsService gone{file};
        gone.ScheduleNotifications({Notification(101)});
    }
    world.Step(4);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace VarnFramework::LocalNotifications
