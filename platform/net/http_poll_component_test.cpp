/*
 * Steps an engine whose kept object carries both the poll component and a marker, and reads from
 * one shared log where in the frame the answers' callbacks ran. Both requests are refused for
 * their scheme, so no server is needed.
 */
#include "platform/net/http_poll_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace platform {
namespace {

// Records the frame stage it runs in, next to the answers' callbacks.
class StageMarker final : public Component {
  public:
    explicit StageMarker(std::vector<std::string>& log) : log_(log) {}

  protected:
    void LateUpdate() override { log_.push_back("late update"); }

  private:
    std::vector<std::string>& log_;
};

TEST(HttpPollComponentTest, AnswersArriveInsideTheFrameLoopAndSurviveSceneLoads) {
    Engine engine;
    HttpClient client;
    std::vector<std::string> log;
    engine.scenes().RegisterScene("Gameplay", [](Scene&) {});
    GameObject& services = engine.scenes().CreateGameObject("Services");
    engine.scenes().DontDestroyOnLoad(services);
    services.AddComponent<HttpPollComponent>(client);
    services.AddComponent<StageMarker>(log);

    // A refused address answers at the next poll without touching the network.
    client.Get({"ftp://127.0.0.1/levels.json"}, [&](HttpResponse) { log.push_back("answer"); });
    // Even a refused request only queues its answer; the callback waits for the Poll inside Step.
    EXPECT_TRUE(log.empty());
    engine.Step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"answer", "late update"}));

    engine.scenes().LoadScene("Gameplay");
    client.Get({"file:///etc/passwd"}, [&](HttpResponse) { log.push_back("second answer"); });
    engine.Step(1.0 / 60);
    // The log should now read answer, late update, second answer, late update, the last two from
    // this step.
    EXPECT_EQ(log.back(), "late update");
    EXPECT_EQ(log[log.size() - 2], "second answer");
    EXPECT_EQ(client.Pending(), 0u);
}

}  // namespace
}  // namespace platform
