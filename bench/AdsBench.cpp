// The cost the offline SDKs add to a frame: moving the SDK clock when nothing is due (every
// frame), a notification's round trip from the SDK thread to the main-thread queue (the
// rendezvous the frame waits for), and a whole frame with the ad manager running and the
// banner and medium rectangle on screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/Ads_Manager.h"
#include "kits/offline/OfflineSdks.h"
#include "kits/sdk/MainThreadQueue.h"
#include "kits/sdk/SdkWorker.h"
#include "kits/sdk/Signal.h"

namespace bm {
namespace {

constexpr double kDt = 1.0 / 60.0;

void BM_SdkClockAdvanceIdle(benchmark::State& state) {
    auto clock = std::make_shared<sdk::SdkClock>();
    sdk::SdkWorker ads(clock), analytics(clock);
    for (auto _ : state) clock->advance(kDt);
}
BENCHMARK(BM_SdkClockAdvanceIdle);

void BM_NotificationRoundTrip(benchmark::State& state) {
    auto clock = std::make_shared<sdk::SdkClock>();
    sdk::SdkWorker worker(clock);
    sdk::Signal<int> signal;
    auto queue = std::make_shared<sdk::MainThreadQueue>();
    int received = 0;
    sdk::Subscription s =
        signal.subscribe([queue, &received](const int&) { queue->post([&received] { ++received; }); });
    for (auto _ : state) {
        worker.post(0, [&signal] { signal.emit(1); });
        clock->advance(kDt);
        queue->drain();
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_NotificationRoundTrip);

void BM_FrameWithAdsOnScreen(benchmark::State& state) {
    Log::setEcho(false);
    Application::overrideInternetReachable(true);
    const auto folder =
        std::filesystem::temp_directory_path() / ("bm-ads-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        Engine engine;
        installEngineSystems(engine);  // headless: the UI lays out and builds its draw list, nothing is drawn
        engine.input().setScreenSize({1280, 720});
        OfflineSdks sdks(engine, {folder.string(), [] { return true; }});
        engine.scenes().addToBuild(
            "Ads", [](Scene& s) { s.createGameObject("Ads_Manager").addComponent<Ads_Manager>(); });
        engine.scenes().loadScene(0);
        engine.run(200, kDt);
        Ads_Manager::instance->ShowBanner(ads::AdViewPosition::TopLeft);
        Ads_Manager::instance->ShowRectBanner(ads::AdViewPosition::BottomLeft);
        engine.run(200, kDt);
        for (auto _ : state) engine.frame(kDt);
        engine.scenes().unloadAll();
    }
    std::filesystem::remove_all(folder);
    Application::overrideInternetReachable(std::nullopt);
}
BENCHMARK(BM_FrameWithAdsOnScreen);

}  // namespace
}  // namespace bm
