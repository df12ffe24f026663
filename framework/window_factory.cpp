/*
 * Fills a map from window class to template in Awake and instantiates from it on demand; the first
 * usable template of a class keeps its place.
 */
#include "framework/window_factory.h"

#include "core/log.h"
#include "framework/type_name.h"
#include "platform/scene/scene_manager.h"

namespace VarnFramework::Windows {

std::vector<WindowTemplate>& ResourceWindowTemplates() {
    static std::vector<WindowTemplate> templates;
    return templates;
}

void WindowFactory::Awake() {
    // Both caches are filled before the base call announces the factory, as a mediator made there
    // may already ask for a window.
    Cache(windowTemplates);
    Cache(ResourceWindowTemplates());
    VarnView::Awake();
}

void WindowFactory::Cache(const std::vector<WindowTemplate>& templates) {
    for (const WindowTemplate& entry : templates) {
        // Skipped without an error and without taking the class, so a later entry can still supply
        // it.
        if (!entry.objectTemplate.build)
            continue;
        if (templateTypeMap.contains(entry.type)) {
            LogError("[Windows] Window prefab of type: '" + ShortTypeName(entry.type) +
                     "' already cached. Check for duplicates.");
            continue;
        }
        templateTypeMap.emplace(entry.type, entry.objectTemplate);
    }
}

Window* WindowFactory::Copy(std::type_index type) {
    const auto found = templateTypeMap.find(type);
    if (found == templateTypeMap.end()) {
        LogError("[Windows] Window prefab of type: '" + ShortTypeName(type) + "' not found.");
        return nullptr;
    }
    return scenes().Instantiate<Window>(found->second, &windowModel->WindowsParent());
}

}  // namespace VarnFramework::Windows
