// Remote configuration over plain HTTP: one address (set in the app's settings) answers one JSON
// object that maps each configID to the JSON text of that asset's overrides:
//     {"LevelPacksConfig": "{\"unlockAll\":true}", "rater": "{\"minLevel\":8}"}
//
// Init starts the fetch routine on the shared routine runner: a fetch at once, then one every
// FetchDelay() seconds of game time (10 in a development build, 300 otherwise). A fetch made
// within FetchDelay() of the last successful one, also in an earlier run, is answered from the
// cached answer. Each completed fetch, whatever its outcome, logs "[Config] Remote configs
// fetched." and activates the fetched values; when they differ from the active ones OnChanged is
// raised. Answers, the fetch time and the active values are kept in the preference store, so the
// values activated in one run apply from the start of the next.
//
// Everything runs on the main thread: the transfer runs on the HTTP client's worker and its
// answer is taken in by the fetch routine. The address is never logged: it may carry a token.
#pragma once

#include <map>
#include <string>

#include "framework/custom_pp.h"
#include "framework/remote_config_service.h"
#include "platform/device/clock.h"
#include "platform/net/http_client.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::Config {

class HttpRemoteConfigService final : public IRemoteConfigService {
  public:
    // `clock` dates the cached answer and must outlive the service.
    HttpRemoteConfigService(std::string url, bool developmentBuild, const platform::IClock& clock);
    ~HttpRemoteConfigService() override;

    void Init() override;
    void TryApplyRemote(AbstractConfig* config) override;

    float FetchDelay() const { return developmentBuild ? 10.0f : 300.0f; }

  private:
    using Values = std::map<std::string, std::string>;

    platform::Routine FetchEvery();
    platform::Routine Fetch();
    bool CacheIsFresh() const;
    void TakeAnswer(const platform::HttpResponse& answer);
    bool Activate();

    std::string url;
    bool developmentBuild;
    const platform::IClock& clock;
    platform::HttpClient http;
    Storage::StringPP fetchedText{"RemoteConfig.Fetched", ""};
    Storage::StringPP fetchTime{"RemoteConfig.FetchTime", ""};  // seconds since 1970, as text
    Storage::StringPP activeText{"RemoteConfig.Active", ""};
    Values active;
    bool fetching = false;
    platform::RoutineHandle fetchEvery;
    platform::RoutineHandle fetch;
};

}  // namespace VarnFramework::Config
