// The answer to a touch on a locked pack: a small window. A numbered pack's window is drawn in
// the pack's colour; the star pack's tells how many stars of the span to the next star level are
// collected: "(★ 12/20)". ShowLevelPackLockedCommand opens the right one at once; both close on a
// touch beside them, the back key or their close button.
#pragma once

#include <string>

#include "framework/context_module.h"
#include "framework/varn_command.h"
#include "framework/varn_signal.h"
#include "framework/window.h"
#include "framework/window_factory.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/level_packs_model.h"

namespace VarnFramework::LevelPacks {

// The pack id.
class ShowLevelPackLockedSignal : public Context::VarnSignal<int> {};

class LevelPackLockedWindow final : public Windows::Window {
  public:
    platform::Image* background = nullptr;  // set in the template
};

class StarPackLockedWindow final : public Windows::Window {
  public:
    platform::Text* counterText = nullptr;  // set in the template

    void SetStars(int stars, int total);
    // "(★ 12/20)".
    static std::string CounterText(int stars, int total);
};

class ShowLevelPackLockedCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<int> packID{this};
    Context::Inject<LevelPacksModel> levelPacksModel{this};
    Context::Inject<Windows::WindowFactory> windowFactory{this};
};

class LevelPackLockedModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::LevelPacks
