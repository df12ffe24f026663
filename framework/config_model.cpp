/*
 * Loads the assets, lays remote values over them and picks one per exact class. `configs` owns the
 * objects and `configMap` only points into them, so the two must stay in step.
 */
#include "framework/config_model.h"

#include <algorithm>

#include "framework/routine_runner.h"

namespace VarnFramework::Config {

ConfigModel::~ConfigModel() {
    // The routine walks this model's members across frames, so it must not outlive the model.
    RoutineRunner::StopRoutine(applying);
}

void ConfigModel::Init() {
    // Listening starts before the service's Init(), so a change raised inside it already arrives
    // here.
    remoteConfigService->OnChanged.Add<&ConfigModel::OnRemoteChanged>(this);
    remoteConfigService->Init();
    configs = configLoader->Load();
    for (const auto& config : configs) {
        if (config->IsRemote())
            remoteConfigService->TryApplyRemote(config.get());
        const std::type_index type = typeid(*config);
        const auto stored = std::find_if(configMap.begin(), configMap.end(),
                                         [&](const auto& entry) { return entry.first == type; });
        // With a placeholder A, then B and C of the same class, A is stored, B replaces it and C
        // stays only in `configs`.
        if (stored == configMap.end())
            configMap.emplace_back(type, config.get());
        else if (stored->second->IsPlaceholder())
            stored->second = config.get();
    }
    configChanged->Dispatch();
}

std::vector<AbstractConfig*> ConfigModel::GetAllConfigs() const {
    std::vector<AbstractConfig*> chosen;
    for (const auto& entry : configMap)
        chosen.push_back(entry.second);
    return chosen;
}

void ConfigModel::OnRemoteChanged() {
    RoutineRunner::StopRoutine(applying);  // a newer activation starts over
    applying = RoutineRunner::StartRoutine(ApplyRemoteValues());
}

platform::Routine ConfigModel::ApplyRemoteValues() {
    // One asset a frame keeps each frame's work small.
    for (const auto& config : configs) {
        remoteConfigService->TryApplyRemote(config.get());
        co_await platform::EndOfFrame();
    }
    configChanged->Dispatch();
}

}  // namespace VarnFramework::Config
