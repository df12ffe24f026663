// ToggleSkinCommand: the skin button's action. A press on a skin that is not in use makes it the
// active skin; a press on the skin in use turns it off, back to the default skin. The economy then
// hands the skin to the board and restarts the level in it.
#pragma once

#include <string>

#include "economy/economy_model.h"
#include "framework/varn_command.h"

namespace VarnFramework::Marketplace {

class ToggleSkinCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<std::string> itemID{this};
    Context::Inject<Economy::EconomyModel> economyModel{this};
};

}  // namespace VarnFramework::Marketplace
