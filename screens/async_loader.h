// The loading overlay shown while a board scene loads (VarnFramework::AsyncLoader): a window that
// fades in at once over everything, opened by ShowAsyncLoaderSignal and closed by
// HideAsyncLoaderSignal. The showing command stays alive 3 s and then raises the hide itself, so
// a load that takes longer loses its overlay early rather than keep it for ever.
#pragma once

#include <memory>

#include "framework/context_module.h"
#include "framework/varn_command.h"
#include "framework/window.h"
#include "framework/window_factory.h"
#include "framework/window_model.h"
#include "platform/time/routine.h"
#include "progression/gameplay_signals.h"

namespace VarnFramework::AsyncLoader {

class AsyncLoaderWindow final : public Windows::Window {
  protected:
    std::unique_ptr<Windows::IWindowAnimation> GetAnimation() override {
        return std::make_unique<Windows::FadeWindowAnimation>(CanvasGroup());
    }
};

class ShowAsyncLoaderCommand final : public Context::VarnCommand {
  public:
    static constexpr float SAFETY_NET_SECONDS = 3;

    void Execute() override;

  private:
    platform::Routine HideLater();

    Context::Inject<Windows::WindowFactory> windowFactory{this};
    Context::Inject<Gameplay::HideAsyncLoaderSignal> hideAsyncLoader{this};
};

class HideAsyncLoaderCommand final : public Context::VarnCommand {
  public:
    void Execute() override { windowModel->Hide<AsyncLoaderWindow>(); }

  private:
    Context::Inject<Windows::WindowModel> windowModel{this};
};

class AsyncLoaderModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::AsyncLoader
