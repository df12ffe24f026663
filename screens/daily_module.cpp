/*
 * Wires the daily's model, win command and two views into the context.
 */
#include "screens/daily_module.h"

#include "progression/gameplay_signals.h"
#include "screens/daily_card.h"
#include "screens/daily_view.h"

namespace VarnFramework::Daily {

void DailyModule::MapBindings() {
    // Only bindings made so far count, so another clock must be bound before this runs.
    if (!injectionBinder->HasBinding<platform::IClock>())
        injectionBinder->BindValue<platform::IClock>(clock);
    injectionBinder->Bind<DailyModel>();
    BindSignalToCommand<Gameplay::GameplayWonSignal, RecordDailyWinCommand>();
    mediationBinder->Bind<DailyView>().To<DailyMediator>();
    mediationBinder->Bind<DailyCard>().To<DailyCardMediator>();
}

}  // namespace VarnFramework::Daily
