// What the framework's plumbing costs: a dispatch of a signal with ten listeners and two bound
// commands (each command made, injected with the payload and run), and the registration of a
// view whose mediator has six injected fields.
#include <benchmark/benchmark.h>

#include "framework/signal_command_map.h"
#include "framework/view_mediator_map.h"

namespace VarnFramework::Context {
namespace {

struct StarsChangedSignal : VarnSignal<int, int> {};

// Adds both payload values, so a dispatch of (1, 3) raises `total` by 4.
struct Listener {
    int total = 0;
    void OnStars(int stars, int of) { total += stars + of; }
};

struct ScoreModel {
    int best = 0;
};

struct SaveStarsCommand : VarnCommand {
    Inject<int> stars{this};
    Inject<ScoreModel> model{this};
    // `best` only ever rises: a lower or equal star count leaves it as it was.
    void Execute() override { model->best = std::max(model->best, *stars); }
};

void BM_DispatchToTenListenersAndTwoCommands(benchmark::State& state) {
    InjectionContainer container;
    SignalCommandMap commands(container);
    container.Bind<ScoreModel>();
    commands.Bind<StarsChangedSignal>().To<SaveStarsCommand>().To<SaveStarsCommand>();
    auto& signal = container.GetInstance<StarsChangedSignal>();
    // Sized once and never grown, because the signal is given the address of each element and a
    // reallocation would leave those pointers dangling.
    std::vector<Listener> listeners(10);
    for (Listener& listener : listeners)
        signal.AddListener<&Listener::OnStars>(&listener);
    int stars = 0;
    for (auto _ : state)
        signal.Dispatch(++stars % 4, 3);
    benchmark::DoNotOptimize(listeners[9].total);
}
BENCHMARK(BM_DispatchToTenListenersAndTwoCommands);

// Each N makes a distinct type, so the six models can be bound and injected separately by type
// alone.
template <int N>
struct Model {
    int value = N;
};

struct PanelView : IView {};

struct PanelMediator : VarnMediator<PanelView> {
    Inject<Model<1>> first{this};
    Inject<Model<2>> second{this};
    Inject<Model<3>> third{this};
    Inject<Model<4>> fourth{this};
    Inject<Model<5>> fifth{this};
    Inject<Model<6>> sixth{this};
};

void BM_MediateAViewWithSixInjectedFields(benchmark::State& state) {
    InjectionContainer container;
    ViewMediatorMap mediators(container);
    container.Bind<Model<1>>();
    container.Bind<Model<2>>();
    container.Bind<Model<3>>();
    container.Bind<Model<4>>();
    container.Bind<Model<5>>();
    container.Bind<Model<6>>();
    mediators.Bind<PanelView>().To<PanelMediator>();
    // One view serves all iterations, which keeps its construction out of the measured time.
    PanelView view;
    for (auto _ : state) {
        mediators.RegisterView(view);
        // Removal lets the next iteration register the same view again; it runs inside the timed
        // loop, so the result covers both calls.
        mediators.RemoveView(view);
    }
}
BENCHMARK(BM_MediateAViewWithSixInjectedFields);

}  // namespace
}  // namespace VarnFramework::Context
