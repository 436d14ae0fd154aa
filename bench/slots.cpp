// A recycling list of 10,000 items scrolled one frame at a time, against a plain loop that binds the same visible
// items from the same positions. allocs counts heap allocations per scrolled frame (the scroll step and the whole
// engine frame), list_allocs those made inside the list's own update, pool the slot objects that exist, draws the
// slots redrawn per frame.
//
// BM_FastSlotsScroll: the list inside a scroll view; each iteration moves the normalized position by half a slot
// (sweeping to the end and back) and runs one engine frame.
// BM_EmptyFrame: the same engine frame with the scroll view but no list, the frame's own cost.
// BM_PlainSlotLoop: the step from the same positions and a loop drawing the visible items into an array.

#include "ui/utils/FastSlotsScrollView.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {
std::size_t listAllocations = 0;
} // namespace

namespace {

using UI::Utils::BaseSlotWrapper;
using UI::Utils::FastSlotsScrollView;

constexpr int itemCount = 10'000;
constexpr float slotLength = 100.0f;
constexpr float viewLength = 350.0f; // 3.5 slots: a pool of 5
constexpr double frameSeconds = 0.02;

struct Item final : BaseSlotWrapper {
    int value = 0;
};

class Slot final : public Engine::Component, public UI::Utils::IFastSlot {
public:
    void Init(const std::shared_ptr<::Metagame::BaseRefreshInfo>&) override {}
    void Reset() override {}
    float GetWidth() const override { return slotLength; }
    float GetHeight() const override { return slotLength; }
    Engine::SceneObject* GetSceneObject() override { return &sceneObject(); }
    void Refresh(BaseSlotWrapper& item) override {
        shown = static_cast<Item&>(item).value;
        ++draws;
    }

    int shown = 0;
    static inline std::size_t draws = 0;
};

void FreshLoop() {
    Engine::PlayerLoop::Reset();
    Engine::MainThreadContext::Main().BindToCurrentThread();
    Engine::ComponentRegistry::Register<Slot>("BenchSlot");
}

// Half a slot per frame, to the end and back.
class Sweep {
public:
    float Next() {
        const float step = 0.5f / (static_cast<float>(itemCount) - viewLength / slotLength);
        _position += _forward ? step : -step;
        if (_position >= 1.0f || _position <= 0.0f) {
            _position = _position >= 1.0f ? 1.0f : 0.0f;
            _forward = !_forward;
        }
        return _position;
    }

private:
    float _position = 0.0f;
    bool _forward = true;
};

// The list, counting the allocations made inside its update apart from the rest of the frame.
class CountedList final : public FastSlotsScrollView {
protected:
    void Update() override {
        const std::size_t before = Bench::Allocations();
        FastSlotsScrollView::Update();
        listAllocations += Bench::Allocations() - before;
    }
};

struct Scene {
    Engine::UI::ScrollRect* scroll = nullptr;
    FastSlotsScrollView* view = nullptr;
    Engine::UI::RectTransform* fake = nullptr;
};

Scene MakeScene() {
    Scene scene;
    auto* object = Engine::SceneObject::Create("list");
    scene.scroll = object->AddComponent<Engine::UI::ScrollRect>();
    scene.scroll->rectTransform().SetSizeDelta({viewLength, slotLength});
    scene.scroll->SetVertical(false);
    auto* content = Engine::SceneObject::Create("content", object)->AddComponent<Engine::UI::RectTransform>();
    content->SetSizeDelta({slotLength, slotLength});
    scene.scroll->SetContent(content);
    scene.fake = Engine::SceneObject::Create("fake", object)->AddComponent<Engine::UI::RectTransform>();
    auto* proto = Engine::SceneObject::Create("proto")->AddComponent<Slot>();
    scene.view = object->AddComponent<CountedList>();
    scene.view->Init(UI::Utils::FastScrollType::ForfardDirect, content, scene.fake, proto, 0.3f, 0.0f, 0.0f);
    return scene;
}

void BM_FastSlotsScroll(benchmark::State& state) {
    FreshLoop();
    FastSlotsScrollView::SlotList items;
    FastSlotsScrollView::Refresh<Item>(items, itemCount, nullptr, [](int i, Item& item) { item.value = i; });
    Scene scene = MakeScene();
    scene.view->SetActive(&items, nullptr);
    Engine::PlayerLoop::Tick(frameSeconds); // Start for all
    Sweep sweep;
    Slot::draws = 0;
    listAllocations = 0;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        scene.scroll->SetHorizontalNormalizedPosition(sweep.Next());
        Engine::PlayerLoop::Tick(frameSeconds);
    }
    Bench::CountAllocations(state, before);
    state.counters["list_allocs"] =
        benchmark::Counter(static_cast<double>(listAllocations), benchmark::Counter::kAvgIterations);
    state.counters["draws"] = benchmark::Counter(static_cast<double>(Slot::draws), benchmark::Counter::kAvgIterations);
    state.counters["pool"] = static_cast<double>(scene.fake->sceneObject().GetComponentsInChildren<Slot>(true).size());
    FreshLoop();
}

void BM_EmptyFrame(benchmark::State& state) {
    FreshLoop();
    Scene scene = MakeScene();
    Engine::PlayerLoop::Tick(frameSeconds);
    Sweep sweep;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        scene.scroll->SetHorizontalNormalizedPosition(sweep.Next());
        Engine::PlayerLoop::Tick(frameSeconds);
    }
    Bench::CountAllocations(state, before);
    FreshLoop();
}

void BM_PlainSlotLoop(benchmark::State& state) {
    std::vector<Item> items(itemCount);
    for (int i = 0; i < itemCount; ++i)
        items[static_cast<std::size_t>(i)].value = i;
    std::array<int, 5> shown{};
    Sweep sweep;
    int lastStep = -1;
    std::size_t draws = 0;
    const float slotsInView = viewLength / slotLength;
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        const float position = sweep.Next();
        const int step = static_cast<int>(std::floor(position * (static_cast<float>(itemCount) - slotsInView)));
        const int first = std::min(step, itemCount - static_cast<int>(shown.size()));
        if (first != lastStep) {
            lastStep = first;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                shown[i] = items[static_cast<std::size_t>(first) + i].value;
                ++draws;
            }
        }
        benchmark::DoNotOptimize(shown);
    }
    Bench::CountAllocations(state, before);
    state.counters["draws"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_FastSlotsScroll);
BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_PlainSlotLoop);
