/*
 * Opens the window that answers a click on a locked pack. The command chooses the window type by
 * pack id and passes the window factory a small constructor object holding the values to show. The
 * factory's Construct call then writes them into the window's parts, so the command needs no
 * access to the window's fields.
 */
#include "screens/level_pack_locked.h"

#include "framework/signal_command_map.h"

namespace VarnFramework::LevelPacks {
namespace {

class StarPackLockedConstructor final : public Windows::IWindowConstructor<StarPackLockedWindow> {
  public:
    StarPackLockedConstructor(int stars, int total) : stars(stars), total(total) {}
    void Construct(StarPackLockedWindow& window) override { window.SetStars(stars, total); }

  private:
    int stars, total;
};

class LevelPackLockedConstructor final : public Windows::IWindowConstructor<LevelPackLockedWindow> {
  public:
    explicit LevelPackLockedConstructor(platform::Color color) : color(color) {}
    void Construct(LevelPackLockedWindow& window) override {
        // The background is optional: a template without one still opens, only uncoloured.
        if (window.background)
            window.background->color = color;
    }

  private:
    platform::Color color;
};

}  // namespace

std::string StarPackLockedWindow::CounterText(int stars, int total) {
    return "(\u2605 " + std::to_string(stars) + "/" + std::to_string(total) + ")";
}

void StarPackLockedWindow::SetStars(int stars, int total) {
    if (counterText)
        counterText->text = CounterText(stars, total);
}

void ShowLevelPackLockedCommand::Execute() {
    const int pack = *packID;
    // The star pack's id is not an index into the numbered packs, so it is handled before the
    // lookup in the catalogue.
    if (pack == StarPackData::ID) {
        StarPackModel& starPack = levelPacksModel->StarPack();
        StarPackLockedConstructor constructor(starPack.CurrentStarsToNextLevel(),
                                              starPack.TotalStarsToNextLevel());
        windowFactory->CreateWindow<StarPackLockedWindow>(constructor).Show(0);
        return;
    }
    const LevelPackData* data = levelPacksModel->Config().GetPack(pack);
    // An id with no pack behind it opens no window.
    if (!data)
        return;
    // Only red, green and blue come from the pack; alpha is fixed at 1, so the window's background
    // is opaque.
    LevelPackLockedConstructor constructor({data->color.r, data->color.g, data->color.b, 1});
    windowFactory->CreateWindow<LevelPackLockedWindow>(constructor).Show(0);
}

void LevelPackLockedModule::MapBindings() {
    commandBinder->Bind<ShowLevelPackLockedSignal>().To<ShowLevelPackLockedCommand>();
}

}  // namespace VarnFramework::LevelPacks
