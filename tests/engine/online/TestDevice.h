#pragma once

#include <thread>

#include "engine/TestScene.h"
#include "engine/online/OnlineServices.h"

namespace Engine {

/// A scene with nothing in it but the online services.
class TestDevice : public TestScene {
public:
    explicit TestDevice(const OnlineSettings& settings) : Online(Root().Add<OnlineServices>(settings)) {}

    template <class T>
    std::optional<T> Await(const Task<T>& task) {
        while (!task.IsDone()) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return task.Result();
    }

    /// Goes through the whole chain as the game does, in a routine and while paused. Says whether all of it worked.
    bool SignIn() {
        Time::SetScale(0.0f);
        const Task<> done;
        Online.StartRoutine(RunChain(done));
        return Await(done).has_value();
    }

    OnlineServices& Online;

    /// The signed-in user's node.
    std::string CloudPath;

private:
    Routine RunChain(Task<> done) {
        auto account = co_await Online.GameSignIn.Authenticate();
        if (!account) account = co_await Online.GameSignIn.ManuallyAuthenticate();

        const auto cloud = co_await Online.Cloud.Initialize();
        const auto cloudCode = co_await Online.GameSignIn.RequestAuthCode();
        const auto user = co_await Online.Cloud.SignIn(cloudCode.value_or(""));
        CloudPath = "Game Data/" + user.value_or("") + "/";

        const auto backEnd = co_await Online.BackEnd.Initialize();
        const auto backEndCode = co_await Online.GameSignIn.RequestAuthCode();
        const auto player = co_await Online.BackEnd.SignIn(backEndCode.value_or(""));
        done.Finish(cloud && user && backEnd && player ? account : std::nullopt);
    }
};

} // namespace Engine
