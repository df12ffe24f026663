#include "framework/signal_command_map.h"

#include <algorithm>

namespace VarnFramework::Context {

void SignalBase::RunCommands(std::span<const PayloadValue> payload,
                             std::shared_ptr<void> keepAlive) {
    binding->map->Run(*binding, payload, keepAlive);
}

void SignalCommandMap::Run(const SignalBinding& binding, std::span<const PayloadValue> payload,
                           const std::shared_ptr<void>& keepAlive) {
    for (size_t i = 0; i < binding.commands.size(); ++i) {
        std::unique_ptr<VarnCommand> command = binding.commands[i]();
        command->commandMap = this;
        command->payload = keepAlive;
        container.Inject(*command, payload);
        command->executing = true;
        command->Execute();
        command->executing = false;
        if (command->retained)
            retained.push_back(std::move(command));
    }
}

void SignalCommandMap::Discard(VarnCommand& command) {
    const auto found = std::find_if(retained.begin(), retained.end(),
                                    [&](const auto& held) { return held.get() == &command; });
    if (found == retained.end())
        return;
    // Taken out of the list before it goes, so that its destructor sees a consistent list.
    const std::unique_ptr<VarnCommand> released = std::move(*found);
    retained.erase(found);
}

void VarnCommand::Release() {
    if (!retained)
        return;
    retained = false;
    // While Execute() runs the dispatch still owns the command and drops it afterwards.
    if (!executing)
        commandMap->Discard(*this);
}

}  // namespace VarnFramework::Context
