// The device and the application as the game sees them: the clock and calendar, the locale, the
// development-build flag, the app's identifier, opening an address, and quitting.
//
// One Device lives as long as the game; features reach it through the context. The random source
// of the device is the game's one seeded source, generation/random_source.h, which this piece
// links for its users. Main thread only, except IsQuitting.
#pragma once

#include <atomic>
#include <string_view>

#include "platform/device/clock.h"
#include "platform/device/locale.h"
#include "platform/device/url_opener.h"

namespace platform {

// The store identifier: "market://details?id=" followed by it leads to the game's store page.
inline constexpr std::string_view APP_ID = "io.varn.puzzle";

#ifdef NDEBUG
inline constexpr bool DEVELOPMENT_BUILD = false;
#else
inline constexpr bool DEVELOPMENT_BUILD = true;
#endif

class Device {
  public:
    // `clock` and `urlOpener` must outlive the device.
    Device(IClock& clock, IUrlOpener& urlOpener, DeviceLocale locale,
           bool developmentBuild = DEVELOPMENT_BUILD)
        : clock_(clock),
          urlOpener_(urlOpener),
          locale_(std::move(locale)),
          developmentBuild_(developmentBuild) {}

    const IClock& Clock() const { return clock_; }
    const DeviceLocale& Locale() const { return locale_; }
    void SetLocale(DeviceLocale locale) { locale_ = std::move(locale); }
    bool IsDevelopmentBuild() const { return developmentBuild_; }
    std::string_view AppId() const { return APP_ID; }

    // See IUrlOpener::Open.
    bool OpenUrl(std::string_view url) { return urlOpener_.Open(url); }

    // Asks the frame loop to stop after the current frame; there is no way back.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

  private:
    IClock& clock_;
    IUrlOpener& urlOpener_;
    DeviceLocale locale_;
    bool developmentBuild_;
    std::atomic<bool> quitting_ = false;
};

}  // namespace platform
