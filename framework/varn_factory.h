// A factory of copies of one object template whose root carries a T (level buttons, pack
// buttons, sound sources). Copies are children of the factory's object. A pooled factory keeps
// released copies in a first-in first-out queue (inactive, unless `deactivateOnRelease` is off)
// and gives them out again before making new ones; it can make `prewarmCount` copies when it is
// created. An unpooled factory destroys what is released.
#pragma once

#include <deque>

#include "core/log.h"
#include "framework/type_name.h"
#include "framework/varn_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_manager.h"

namespace VarnFramework {

template <class T>
class VarnFactory : public VarnView {
  public:
    platform::ObjectTemplate objectTemplate;  // set in the scene; its root must carry a T
    bool pooled = false;
    int prewarmCount = 0;
    bool deactivateOnRelease = true;

    virtual T* GetInstance() {
        while (pooled && !instances.empty()) {
            T* queued = instances.front().Get();
            instances.pop_front();
            // A queued copy that someone destroyed is skipped.
            if (!queued)
                continue;
            if (deactivateOnRelease)
                queued->gameObject().SetActive(true);
            return queued;
        }
        return CreateInstance();
    }

    virtual void ReleaseInstance(T* instance) {
        if (!pooled) {
            scenes().Destroy(instance->gameObject());
            return;
        }
        if (deactivateOnRelease)
            instance->gameObject().SetActive(false);
        instance->transform().SetParent(&transform(), true);
        instances.push_back(instance);
    }

    size_t QueuedCount() const { return instances.size(); }

  protected:
    void Awake() override {
        if (pooled) {
            for (int i = 0; i < prewarmCount; ++i) {
                if (T* made = CreateInstance())
                    ReleaseInstance(made);
            }
        }
        VarnView::Awake();
    }

    // Null, after an error naming the template, when the template's root has no T (the copy is
    // destroyed again).
    virtual T* CreateInstance() {
        platform::GameObject& copy = scenes().Instantiate(objectTemplate, &transform());
        T* made = copy.GetComponent<T>();
        if (!made) {
            LogError("[Factory] Template '" + objectTemplate.name + "' has no " + TypeName<T>() +
                     ".");
            scenes().Destroy(copy);
        }
        return made;
    }

  private:
    std::deque<platform::Ref<T>> instances;
};

}  // namespace VarnFramework
