// Scene singletons: components of which the game wants exactly one.
//
// Singleton<T>::Instance() gives the stored instance while it lives. Otherwise it looks for
// components of class T in the loaded scenes: exactly one is stored and given; more than one is
// the error "More than 1 instance of singleton class!" and the first found is given, unstored;
// none makes a new object named after the class, with a T and a DontDestroyOnLoad, so that it
// survives scene changes, unless the application is quitting (then nothing is given, so that no
// object is made while the scenes are torn down).
//
// ProtectedSingleton<T> is reachable by its subclasses only; it never makes an instance: when none
// is stored and none is found, it logs "Instance of {class} not found!" and gives null.
#pragma once

#include "core/log.h"
#include "framework/dont_destroy_on_load.h"
#include "framework/type_name.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace VarnFramework {

// The quitting flag all scene singletons share.
class SingletonState {
  public:
    static bool IsQuitting() { return isQuitting; }
    // Set when the application quits (by any scene singleton); tests reset it.
    static void SetQuitting(bool quitting) { isQuitting = quitting; }

  private:
    static inline bool isQuitting = false;
};

template <class T>
class Singleton : public platform::Component {
  public:
    static T* Instance() {
        if (T* stored = instance.Get())
            return stored;
        if (!platform::Engine::Exists()) {
            LogError("[Singleton] No engine to find or make " + TypeName<T>() + " in.");
            return nullptr;
        }
        platform::SceneManager& scenes = platform::Engine::Current().scenes();
        const auto found = scenes.FindObjectsOfType<T>();
        if (found.size() == 1) {
            instance = found[0];
            return found[0];
        }
        if (found.size() > 1) {
            LogError("More than 1 instance of singleton class!");
            return found[0];
        }
        if (SingletonState::IsQuitting())
            return nullptr;
        platform::GameObject& object = scenes.CreateGameObject(TypeName<T>());
        T& made = object.AddComponent<T>();
        instance = &made;
        object.AddComponent<DontDestroyOnLoad>();
        return &made;
    }

  protected:
    // Sets the quitting flag; a subclass that overrides this calls it.
    void OnApplicationQuit() override { SingletonState::SetQuitting(true); }

  private:
    static inline platform::Ref<T> instance;
};

template <class T>
class ProtectedSingleton : public platform::Component {
  protected:
    static T* instance() {
        if (T* stored = stored_.Get())
            return stored;
        if (platform::Engine::Exists())
            stored_ = platform::Engine::Current().scenes().FindObjectOfType<T>();
        if (!stored_)
            LogError("Instance of " + TypeName<T>() + " not found!");
        return stored_.Get();
    }
    static void SetInstance(T* value) { stored_ = value; }

  private:
    static inline platform::Ref<T> stored_;
};

}  // namespace VarnFramework
