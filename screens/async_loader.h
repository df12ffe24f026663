// The loading overlay shown while a board scene loads (VarnFramework::AsyncLoader): a window that
// fades in at once over everything, opened by ShowAsyncLoaderSignal and closed by
// HideAsyncLoaderSignal. The showing command stays alive 3 s and then raises the hide itself, so
// a load that takes longer loses its overlay early rather than keep it for ever; once its overlay
// has gone (hidden by the signal, or by an advert's end) that safety net is dropped, so it never
// hides a later overlay early.
#pragma once

#include <memory>

#include "core/scoped_connection.h"
#include "framework/context_module.h"
#include "framework/varn_command.h"
#include "framework/window.h"
#include "framework/window_factory.h"
#include "framework/window_model.h"
#include "framework/window_signals.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"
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
    void OnWindowHidden(Windows::Window* window);

    Context::Inject<Windows::WindowFactory> windowFactory{this};
    Context::Inject<Windows::WindowHiddenSignal> windowHidden{this};
    Context::Inject<Gameplay::HideAsyncLoaderSignal> hideAsyncLoader{this};
    const Windows::Window* overlay = nullptr;
    platform::RoutineHandle safetyNet;
    ScopedConnection overlayGone;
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
