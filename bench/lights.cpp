// The light map's frame work over 200 lights, against a plain loop writing the same vertices. allocs counts heap
// allocations per frame once warm (the first frames grow the buffers), vertices the batch's size.
//
// BM_LightBatch: the builder's frame: the light camera follows the master and swaps its temporary light map, every
// light rebuilds its mesh, and the meshes are combined into the one batch mesh. 120 circles, 50 disks and 30
// polygons, spread over a level.
// BM_PlainLightLoop: the same circle, disk and polygon vertices, colours, UVs and indices written straight into one
// set of reserved arrays, with no per-light meshes and no batch mesh.

#include "game/presentation/lighting/LightSourceCircle.h"
#include "game/presentation/lighting/LightSourceDisk.h"
#include "game/presentation/lighting/LightSourcePolygon.h"
#include "game/presentation/lighting/ScreenLightMapBuilder.h"
#include "game/presentation/lighting/ScreenLightMapConfig.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Both benchmarks place circles, then disks, then polygons, so a light gets the same position
// number, and so the same spot, in each.
constexpr int circles = 120;
constexpr int disks = 50;
constexpr int polygons = 30;
constexpr int warmFrames = 3;

// Rows of 40 lights, 3 units apart, with 4 units between rows: light 45 is column 5 of row 1, at
// (15, 4). The 200 lights fill five rows.
Vector3 Place(int i) {
    return {static_cast<float>(i % 40) * 3.0f, static_cast<float>(i / 40) * 4.0f, 0.0f};
}

void BM_LightBatch(benchmark::State& state) {
    Engine::PlayerLoop::Reset();
    Engine::MainThreadContext::Main().BindToCurrentThread();
    Engine::Screen::SetSize(1080, 2340);
    // The builder gets only the raw pointer, so config has to outlive its use; it is freed on
    // return, after the last frame.
    auto config = std::make_unique<HalvoLighting::ScreenLightMapConfig>();

    auto* mainObject = Engine::SceneObject::Create("Main Camera");
    auto* master = mainObject->AddComponent<Engine::Render::Camera>();
    auto* lightsObject = Engine::SceneObject::Create("Lights Camera");
    lightsObject->AddComponent<Engine::Render::Camera>();
    auto* builder = lightsObject->AddComponent<HalvoLighting::ScreenLightMapBuilder>();
    auto* batchObject = Engine::SceneObject::Create("lights batch", lightsObject);
    builder->batchMesh = batchObject->AddComponent<Engine::Render::MeshFilter>();
    batchObject->AddComponent<Engine::Render::MeshRenderer>();
    builder->lightMapConfig = config.get();

    int placed = 0;
    // The counter is captured by reference and runs on through the three loops: the first disk is
    // number 120 and lands at (0, 12).
    auto add = [&](auto* light) { light->transform().SetPosition(Place(placed++)); };
    for (int i = 0; i < circles; ++i)
        add(Engine::SceneObject::Create("circle")->AddComponent<HalvoLighting::Core::LightSourceCircle>());
    for (int i = 0; i < disks; ++i)
        add(Engine::SceneObject::Create("disk")->AddComponent<HalvoLighting::Core::LightSourceDisk>());
    for (int i = 0; i < polygons; ++i)
        add(Engine::SceneObject::Create("polygon")->AddComponent<HalvoLighting::Core::LightSourcePolygon>());

    builder->Init();
    // No light is handed to the builder, so all 200 must exist by this call.
    builder->LoadLightsFromScene();
    auto frame = [&] {
        builder->UpdateCamera(*master);
        builder->UpdateLightsMesh();
    };
    for (int i = 0; i < warmFrames; ++i)
        frame();

    // Taken after the warm frames, so neither the scene's set-up nor the first growth is counted.
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(builder->mesh()->vertexCount());
    }
    Bench::CountAllocations(state, before);
    state.counters["vertices"] = static_cast<double>(builder->mesh()->vertexCount());
    Engine::PlayerLoop::Reset();
}
BENCHMARK(BM_LightBatch)->Unit(benchmark::kMicrosecond);

// What the batch holds, written the plainest way.
struct Buffers {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;

    // Grows the three arrays together, so one index means the same vertex in each. Triangles are
    // left to the caller, who needs the vertex count from before the first Add as its base.
    void Add(Vector3 p, Vector2 uv, Color c) {
        vertices.push_back(p);
        uvs.push_back(uv);
        colors.push_back(c);
    }
};

void BM_PlainLightLoop(benchmark::State& state) {
    // Sixteen unit vectors 22.5 degrees apart, worked out once outside the timed loop and shared
    // by circles and disks.
    std::vector<Vector2> directions;
    for (int i = 0; i < 16; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 16;
        directions.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
    const std::vector<Vector3> square{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    Buffers out;
    // A pass writes 120 * 17 + 50 * 64 + 30 * 5 = 5390 vertices, so these three arrays never
    // regrow.
    out.vertices.reserve(8192);
    out.uvs.reserve(8192);
    out.colors.reserve(8192);
    out.triangles.reserve(16384);
    const Color lit{1, 1, 1, 1}, black{0, 0, 0, 1};

    // Here n counts the centre at base as well as the rim after it. With n = 5 and base 0 the loop
    // gives (0,1,2), (0,2,3), (0,3,4), and the last insert closes the fan with (0,4,1).
    auto fan = [&](int base, int n) {
        for (int i = 1; i <= n - 2; ++i)
            out.triangles.insert(out.triangles.end(), {base, base + i, base + i + 1});
        out.triangles.insert(out.triangles.end(), {base, base + n - 1, base + 1});
    };
    const std::size_t before = Bench::Allocations();
    for (auto _ : state) {
        // Clearing keeps the capacity but restarts the indices at 0, so each pass writes the same
        // data.
        out.vertices.clear();
        out.uvs.clear();
        out.colors.clear();
        out.triangles.clear();
        int placed = 0;
        for (int l = 0; l < circles; ++l) {
            const Vector3 p = Place(placed++);
            const int base = static_cast<int>(out.vertices.size());
            out.Add(p, {0.5f, 0.5f}, lit);
            // The UV maps a direction from -1..1 to 0..1: (1, 0) becomes (1, 0.5).
            for (const Vector2 c : directions)
                out.Add({p.x + c.x * 10.0f, p.y + c.y * 10.0f, p.z}, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y}, black);
            fan(base, 17);
        }
        // Radius and colour pair up by index: black at 2, lit from 4 to 8, black again at 10.
        const float radii[4] = {2.0f, 4.0f, 8.0f, 10.0f};
        const Color rings[4] = {black, lit, lit, black};
        for (int l = 0; l < disks; ++l) {
            const Vector3 p = Place(placed++);
            const int base = static_cast<int>(out.vertices.size());
            // Rings are the inner loop, so direction s on ring j is vertex base + 4 * s + j; the
            // index loops below rely on this order.
            for (const Vector2 c : directions)
                for (int j = 0; j < 4; ++j)
                    out.Add({p.x + radii[j] * c.x, p.y + radii[j] * c.y, p.z}, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y},
                            rings[j]);
            for (int s = 0; s < 16; ++s) {
                // Wraps the last direction, 15, back to 0 to close the ring.
                const int t = (s + 1) % 16;
                // Four rings leave three gaps, each a quad of two triangles: for s = 0, j = 0 and
                // base 0 they are (0,4,5) and (0,5,1).
                for (int j = 0; j < 3; ++j) {
                    out.triangles.insert(out.triangles.end(),
                                         {base + 4 * s + j, base + 4 * t + j, base + 4 * t + j + 1});
                    out.triangles.insert(out.triangles.end(),
                                         {base + 4 * s + j, base + 4 * t + j + 1, base + 4 * s + j + 1});
                }
            }
        }
        for (int l = 0; l < polygons; ++l) {
            const Vector3 p = Place(placed++);
            const int base = static_cast<int>(out.vertices.size());
            out.Add(p, {0.5f, 0.5f}, lit);
            for (const Vector3& point : square)
                out.Add(p + point, {0.0f, 0.0f}, black);
            // The centre and four corners make 5 vertices and four triangles.
            fan(base, 5);
        }
        benchmark::DoNotOptimize(out.vertices.data());
        benchmark::DoNotOptimize(out.triangles.data());
    }
    Bench::CountAllocations(state, before);
    // The arrays are cleared at the start of a pass, not its end, so this is the size of the last
    // pass alone.
    state.counters["vertices"] = static_cast<double>(out.vertices.size());
}
BENCHMARK(BM_PlainLightLoop)->Unit(benchmark::kMicrosecond);

} // namespace
