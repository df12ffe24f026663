// Makes windows from templates. A window template is a builder function registered for exactly
// one window class; the factory caches the templates the scene lists, then the game's built-in
// ones (the application's resources), so a scene template wins over a built-in one of the same
// class. A second template of a cached class is refused with
// "[Windows] Window prefab of type: '{0}' already cached. Check for duplicates.".
//
// CreateWindow<T>() copies T's template under the window canvas (which brings the window to life:
// it is injected and mediated at once), lets a window constructor fill it in and gives back a
// WindowFactoryData, whose Show(delay) puts the window on the stack. A class without a template
// logs "[Windows] Window prefab of type: '{0}' not found." and gives empty data, whose Show does
// nothing. A created window that is never shown stays in the scene, off the stack.
//
// Lifetime: a view component of the main scene, bound by the window module as a value; the
// template cache is built once, when it comes to life.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/varn_view.h"
#include "framework/window.h"
#include "framework/window_model.h"
#include "platform/scene/object_template.h"

namespace VarnFramework::Windows {

struct WindowTemplate {
    std::type_index type;
    platform::ObjectTemplate objectTemplate;
};

// A template for window class T: `build` fills the new object, which must end up with a T on it.
template <class T>
WindowTemplate MakeWindowTemplate(std::string name,
                                  std::function<void(platform::GameObject&)> build) {
    static_assert(std::is_base_of_v<Window, T>);
    return {typeid(T), {std::move(name), std::move(build)}};
}

// The game's built-in window templates, cached by every factory after the scene's own.
std::vector<WindowTemplate>& ResourceWindowTemplates();

// Makes `build` T's one built-in template, in place of any earlier one: the game registers its
// windows again whenever it draws them anew, and a second template of a class would be refused.
template <class T>
void ReplaceResourceWindowTemplate(std::string name,
                                   std::function<void(platform::GameObject&)> build) {
    auto& templates = ResourceWindowTemplates();
    std::erase_if(templates, [](const WindowTemplate& entry) { return entry.type == typeid(T); });
    templates.push_back(MakeWindowTemplate<T>(std::move(name), std::move(build)));
}

template <class T>
class IWindowConstructor : public Context::Injectable {
  public:
    virtual void Construct(T& window) = 0;
};

template <class T>
class NullWindowConstructor final : public IWindowConstructor<T> {
  public:
    void Construct(T&) override {}
};

template <class T>
class WindowFactoryData {
  public:
    WindowFactoryData(T* window, WindowModel& windowModel)
        : window(window), windowModel(&windowModel) {}

    T* Instance() const { return window.Get(); }
    void Show(float delay = 0) const {
        if (T* shown = window.Get())
            windowModel->Show(*shown, delay);
    }

  private:
    platform::Ref<T> window;
    WindowModel* windowModel;
};

class WindowFactory : public VarnView {
  public:
    // Templates listed in the scene, cached before the built-in ones.
    std::vector<WindowTemplate> windowTemplates;

    template <class T>
    WindowFactoryData<T> CreateWindow() {
        NullWindowConstructor<T> constructor;
        return CreateWindow<T>(constructor);
    }
    template <class T, class U>
    WindowFactoryData<T> CreateWindow() {
        U constructor;
        return CreateWindow<T>(constructor);
    }
    template <class T>
    WindowFactoryData<T> CreateWindow(IWindowConstructor<T>& constructor) {
        T* window = dynamic_cast<T*>(Copy(typeid(T)));
        if (window) {
            injectionBinder->Inject(constructor);
            constructor.Construct(*window);
        }
        return {window, *windowModel};
    }

  protected:
    void Awake() override;

  private:
    void Cache(const std::vector<WindowTemplate>& templates);
    // A copy of the class's template under the window canvas; null, with the error, when none.
    Window* Copy(std::type_index type);

    Context::Inject<WindowModel> windowModel{this};
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
    std::unordered_map<std::type_index, platform::ObjectTemplate> templateTypeMap;
};

}  // namespace VarnFramework::Windows
