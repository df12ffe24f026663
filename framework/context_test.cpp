#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context_module.h"
#include "framework/varn_context.h"

namespace VarnFramework::Context {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> journal;

// A view as scene components are: it announces itself when made and when it goes.
struct TestView : IView {
    // The call is static and needs no context, so a view can be made before any context exists; it
    // is then held until one starts.
    TestView() { VarnContextBase::ViewCreated(*this); }
    ~TestView() override { VarnContextBase::ViewDestroyed(*this); }
};

// --- the container -------------------------------------------------------------------------

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Greeter : IGreeter {
    std::string Greet() const override { return "hello"; }
};
struct NeedsGreeter : Injectable {
    Inject<IGreeter> greeter{this};
    Inject<InjectionContainer> container{this};
    std::string greetingAfterInjection;
    // Uses greeter, so it works only if the container fills the injected members before it calls
    // PostConstruct.
    void PostConstruct() override { greetingAfterInjection = greeter->Greet(); }
};
struct Config {
    int value = 7;
};
struct ConfigUser : Injectable {
    Inject<Config> config{this};
};

TEST(InjectionContainerTest, SingleInstancesAreMadeOnceAndInjectedBeforeTheyAreHandedOut) {
    InjectionContainer container;
    // The container is bound to itself here so that NeedsGreeter can have it injected.
    container.BindValue(container);
    container.Bind<IGreeter, Greeter>();
    container.Bind<NeedsGreeter>();

    NeedsGreeter& first = container.GetInstance<NeedsGreeter>();
    // Comparing addresses shows that the second request returns the same object and not an equal
    // copy.
    EXPECT_EQ(&first, &container.GetInstance<NeedsGreeter>());
    EXPECT_EQ(first.greeter.Get(), &container.GetInstance<IGreeter>());
    EXPECT_EQ(first.container.Get(), &container);
    EXPECT_EQ(first.greetingAfterInjection, "hello");
}

TEST(InjectionContainerTest, ValuesBoundByStaticOrRunTimeTypeAreHandedOutAsTheyAre) {
    Config shipped;
    Config* asRunTimeType = &shipped;
    InjectionContainer container;
    // Config has no virtual functions, so typeid gives the pointer's static type, which here is
    // also the object's own.
    container.BindValue(typeid(*asRunTimeType), asRunTimeType, nullptr);
    // An object on the stack that was never bound: Inject fills the members of an object the
    // container did not make.
    ConfigUser user;
    container.Inject(user);
    EXPECT_EQ(user.config.Get(), &shipped);

    container.Unbind<Config>();
    EXPECT_FALSE(container.HasBinding<Config>());
}

TEST(InjectionContainerTest, AMissingBindingNamesTheType) {
    InjectionContainer container;
    ConfigUser user;
    try {
        container.Inject(user);
        // Reached only when Inject does not throw, so a missing error cannot pass unnoticed.
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "[Context] Nothing is bound to type: VarnFramework::Context::(anonymous "
                     "namespace)::Config.");
    }
}

// Declared ahead because Egg names Chicken before it is defined; Inject accepts the incomplete
// type.
struct Chicken;
struct Egg : Injectable {
    Inject<Chicken> chicken{this};
};
struct Chicken : Injectable {
    Inject<Egg> egg{this};
};

TEST(InjectionContainerTest, TwoSingleInstancesMayNeedEachOther) {
    InjectionContainer container;
    container.Bind<Chicken>();
    container.Bind<Egg>();
    // Making the chicken asks for the egg, whose injection asks for the chicken again. The
    // container must hand out the chicken already being made, otherwise the requests would never
    // end.
    Chicken& chicken = container.GetInstance<Chicken>();
    EXPECT_EQ(chicken.egg->chicken.Get(), &chicken);
}

// --- signals -------------------------------------------------------------------------------

struct CountSignal : VarnSignal<int> {};

struct Counter {
    std::vector<int> seen;
    void OnCount(int value) { seen.push_back(value); }
};

TEST(VarnSignalTest, ListenersHearEveryDispatchInOrderUntilRemovedByTheSamePairOrToken) {
    CountSignal signal;
    Counter a, b;
    std::vector<int> plain;
    signal.AddListener<&Counter::OnCount>(&a);
    // A lambda has no object and method pair to be found by, so the token is what removes it
    // later.
    const CallbackToken token = signal.AddListener([&](int v) { plain.push_back(v); });
    signal.AddListener<&Counter::OnCount>(&b);
    signal.Dispatch(1);
    signal.RemoveListener<&Counter::OnCount>(&a);
    signal.RemoveListener(token);
    // Only b is still listening, so 2 reaches b alone, while a and plain keep just the 1 from the
    // first dispatch.
    signal.Dispatch(2);
    EXPECT_THAT(a.seen, ElementsAre(1));
    EXPECT_THAT(b.seen, ElementsAre(1, 2));
    EXPECT_THAT(plain, ElementsAre(1));
}

// --- the context ---------------------------------------------------------------------------

struct Service {
    bool initialized = false;
};
struct StartSignal : VarnSignal<> {};
struct Level {
    int pack;
    int level;
};
struct LoadSignal : VarnSignal<Level, std::string> {};

struct FirstCommand : VarnCommand {
    void Execute() override { journal.push_back("FirstCommand"); }
};
struct SecondCommand : VarnCommand {
    void Execute() override { journal.push_back("SecondCommand"); }
};
// Each member is matched by type to a value of the dispatch: Level to the first argument of
// LoadSignal, std::string to the second.
struct LoadCommand : VarnCommand {
    Inject<Level> level{this};
    Inject<std::string> origin{this};
    void Execute() override {
        journal.push_back("load " + std::to_string(level->pack) + "/" +
                          std::to_string(level->level) + " from " + *origin);
    }
};

struct EarlyModule : ContextModule {
    void MapBindings() override {
        journal.push_back("Early.MapBindings");
        BindSignalToCommand<StartSignal, FirstCommand>();
        BindSignalToCommand<LoadSignal, LoadCommand>();
    }
    // Service is a single instance, so the one fetched here is the one LateModule marks later. It
    // still reads "no" because modules initialize in the order they were added.
    void Initialize() override {
        // Bound by a later module: every module maps before any initializes.
        journal.push_back(std::string("Early.Initialize sees service initialized: ") +
                          (GetInstance<Service>().initialized ? "yes" : "no"));
    }
};
struct FailingModule : ContextModule {
    void MapBindings() override { throw std::runtime_error("broken module"); }
};

// The name is a template argument, so each name makes a mediator class of its own, and one view
// class can be bound to both.
template <const char* name>
struct NamedMediator : VarnMediator<TestView> {
    Inject<StartSignal> start{this};
    Inject<Service> service{this};
    void OnRegister() override {
        journal.push_back(std::string(name) + ".OnRegister, service initialized: " +
                          (service->initialized ? "yes" : "no"));
        start->template AddListener<&NamedMediator::OnStart>(this);
    }
    // Must name the same method and object as OnRegister did; a listener left behind would be
    // called on a mediator that is gone.
    void OnRemove() override {
        journal.push_back(std::string(name) + ".OnRemove");
        start->template RemoveListener<&NamedMediator::OnStart>(this);
    }
    void OnStart() { journal.push_back(std::string(name) + " heard start"); }
};
// A string literal cannot be a template argument, but an array with static storage can, so the
// names are kept here.
constexpr char FIRST[] = "FirstMediator";
constexpr char SECOND[] = "SecondMediator";
struct FirstMediator : NamedMediator<FIRST> {};
struct SecondMediator : NamedMediator<SECOND> {};

struct LateModule : ContextModule {
    void MapBindings() override {
        journal.push_back("Late.MapBindings");
        injectionBinder->Bind<Service>();
        BindSignalToCommand<StartSignal, SecondCommand>();
        // The order of the To calls is the order in which the mediators register and are removed,
        // and so the order in which they hear the signal.
        mediationBinder->Bind<TestView>().To<FirstMediator>().To<SecondMediator>();
    }
    void Initialize() override {
        journal.push_back("Late.Initialize");
        GetInstance<Service>().initialized = true;
    }
};

// Dispatches as the last step of the start, when views are already mediated, so listeners and
// commands both take part.
struct TestInitializer : IContextInitializer {
    Inject<StartSignal> start{this};
    void InitializeContext() override {
        journal.push_back("InitializeContext");
        start->Dispatch();
    }
};

template <class... Modules>
struct TestContext : VarnContext<TestInitializer> {
    // The comma fold runs from left to right, so modules are added in the order of the template
    // arguments.
    void AddModules() override { (Add<Modules>(), ...); }
    void MapBindings() override { journal.push_back("Context.MapBindings"); }
    void PostBindings() override { journal.push_back("Context.PostBindings"); }
};

class ContextTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ContextTest,
       StartMapsEveryModuleThenInitializesThenMediatesHeldViewsThenRunsTheInitializer) {
    // Made before the context, so it must be held and get its mediators during Start.
    TestView heldView;
    TestContext<EarlyModule, LateModule> context;
    context.Start();
    EXPECT_THAT(journal,
                ElementsAre("Early.MapBindings", "Late.MapBindings", "Context.MapBindings",
                            "Early.Initialize sees service initialized: no", "Late.Initialize",
                            "FirstMediator.OnRegister, service initialized: yes",
                            "SecondMediator.OnRegister, service initialized: yes",
                            "Context.PostBindings", "InitializeContext",
                            // listeners first, then commands in the order modules bound them
                            "FirstMediator heard start", "SecondMediator heard start",
                            "FirstCommand", "SecondCommand"));
}

TEST_F(ContextTest, AnErrorInAModuleStopsTheStartThere) {
    // The failing module stands in the middle: EarlyModule has mapped by then, LateModule never
    // does, and nothing is initialized.
    TestContext<EarlyModule, FailingModule, LateModule> context;
    EXPECT_THROW(context.Start(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("Early.MapBindings"));
}

TEST_F(ContextTest, ViewsAreHeldUntilTheStartAndThenMediatedOnArrivalUntilTheyGo) {
    auto droppedWhileHeld = std::make_unique<TestView>();
    TestContext<EarlyModule, LateModule> context;
    // Goes while no context has started, so it must be dropped from the held views. Were it
    // mediated at Start all the same, extra "heard start" lines would show up in the journal
    // below.
    droppedWhileHeld.reset();
    context.Start();
    journal.clear();

    {
        // The context is already running, so both mediators register within this constructor, and
        // they are removed when the block ends.
        TestView arrivesLater;
        EXPECT_TRUE(context.Mediators().IsRegistered(arrivesLater));
        context.Container().GetInstance<StartSignal>().Dispatch();
    }
    // The view is gone by now, so this dispatch reaches only the two commands, which make up the
    // last two lines expected.
    context.Container().GetInstance<StartSignal>().Dispatch();
    EXPECT_THAT(journal, ElementsAre("FirstMediator.OnRegister, service initialized: yes",
                                     "SecondMediator.OnRegister, service initialized: yes",
                                     "FirstMediator heard start", "SecondMediator heard start",
                                     "FirstCommand", "SecondCommand", "FirstMediator.OnRemove",
                                     "SecondMediator.OnRemove", "FirstCommand", "SecondCommand"));
}

TEST_F(ContextTest, CommandsReceiveTheDispatchedValuesByTypeForTheirInjectionOnly) {
    TestContext<EarlyModule, LateModule> context;
    context.Start();
    journal.clear();
    // Level{2, 5} and "menu" become the command's two members, giving "load 2/5 from menu".
    context.Container().GetInstance<LoadSignal>().Dispatch(Level{2, 5}, "menu");
    EXPECT_THAT(journal, ElementsAre("load 2/5 from menu"));
    // The values are available only while the command is being injected; no binding for Level
    // stays behind for later requests.
    EXPECT_FALSE(context.Container().HasBinding<Level>());
}

struct Later : VarnSignal<int> {};
struct RetainedCommand : VarnCommand {
    // The way back to a command that is still retained, since the test has no other handle on the
    // object the context made.
    static inline RetainedCommand* waiting = nullptr;
    static inline int alive = 0;
    Inject<int> value{this};
    RetainedCommand() { ++alive; }
    ~RetainedCommand() override { --alive; }
    void Execute() override {
        Retain();
        // For 0 the command releases itself while Execute is still running. Nothing may use its
        // members after Release, as the command may then be destroyed.
        if (*value == 0)
            Release();  // done at once after all
        else
            waiting = this;
    }
    // Reads the value before Release for the same reason: the command and its injected values last
    // only until then.
    void Finish() {
        journal.push_back("finished with " + std::to_string(*value));
        Release();
    }
};
struct RetainingModule : ContextModule {
    void MapBindings() override { BindSignalToCommand<Later, RetainedCommand>(); }
};

TEST_F(ContextTest, ARetainedCommandLivesWithItsValuesUntilItReleasesItself) {
    TestContext<EarlyModule, LateModule, RetainingModule> context;
    context.Start();
    journal.clear();
    Later& signal = context.Container().GetInstance<Later>();

    signal.Dispatch(0);
    // Retain and Release cancelled out within Execute, so the command is gone once Dispatch
    // returns.
    EXPECT_EQ(RetainedCommand::alive, 0);

    signal.Dispatch(42);
    // With 42 the command keeps itself after Dispatch returns, so one is alive and counted until
    // Finish, which still finds the 42 and brings both counts back to 0.
    EXPECT_EQ(RetainedCommand::alive, 1);
    EXPECT_EQ(context.Commands().RetainedCount(), 1u);
    RetainedCommand::waiting->Finish();
    EXPECT_EQ(RetainedCommand::alive, 0);
    EXPECT_EQ(context.Commands().RetainedCount(), 0u);
    EXPECT_THAT(journal, ElementsAre("finished with 42"));
}

}  // namespace
}  // namespace VarnFramework::Context
