/*
 * Keeps temporary render textures in a shared pool and reads and writes render-texture fields as
 * sizes. GetTemporary moves a texture from the free list to the in-use list or makes one, and
 * ReleaseTemporary moves it back. Textures read from JSON stay outside the pool.
 */
#include "platform/render/RenderTexture.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Render {

namespace {

// A temporary texture sits in one list at a time. The in-use list holds a reference too, so a
// caller that drops its pointer without releasing doesn't free the texture.
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> inUse;
    // Oldest release first.
    std::vector<std::shared_ptr<RenderTexture>> free;
};

Pool& ThePool() {
    static Pool pool;
    // Registered once, on first use of the pool. After a reset, textures still held by callers
    // stay alive but are no longer known here, so releasing them throws.
    static Runtime::ResetHooks::Registration reset("Engine::Render::RenderTexture", [] { pool = {}; });
    return pool;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture2D("RenderTexture " + std::to_string(width) + "x" + std::to_string(height), width, height)
    , _depth(depth) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    Pool& pool = ThePool();
    auto match = std::find_if(pool.free.begin(), pool.free.end(), [&](const auto& texture) {
        return texture->width() == width && texture->height() == height && texture->depth() == depth;
    });
    std::shared_ptr<RenderTexture> texture;
    if (match != pool.free.end()) {
        // A reused texture keeps its name and temporary mark, and nothing here resets what its
        // last user left in it.
        texture = std::move(*match);
        pool.free.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depth);
        texture->_temporary = true;
        texture->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    }
    pool.inUse.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture)
        return;
    Pool& pool = ThePool();
    // Compares pointers, so another texture of the same size doesn't match.
    auto found = std::find(pool.inUse.begin(), pool.inUse.end(), texture);
    if (found == pool.inUse.end())
        throw std::logic_error("RenderTexture::ReleaseTemporary: '" + texture->name() +
                               "' is not a temporary texture in use; release only what GetTemporary gave, once");
    pool.free.push_back(std::move(*found));
    pool.inUse.erase(found);
    // One release adds one texture, so dropping one is enough: with 8 free, the ninth pushes out
    // the front.
    if (static_cast<int>(pool.free.size()) > MaxFreeTemporaries)
        pool.free.erase(pool.free.begin());
}

int RenderTexture::temporaryInUseCount() {
    return static_cast<int>(ThePool().inUse.size());
}

int RenderTexture::temporaryFreeCount() {
    return static_cast<int>(ThePool().free.size());
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<RenderTexture>& value, std::string& error) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    // Fails on a missing key and on any number with a fraction part in the file, even 512.0.
    const auto size = [&](const char* key, int& out) {
        const auto found = in.find(key);
        if (found == in.end() || !found->is_number_integer())
            return false;
        out = found->get<int>();
        return true;
    };
    int width = 0, height = 0, depth = 0;
    // The object test comes first, so keys are looked up only in an object. A missing depth stays
    // 0, but one of the wrong type fails.
    if (!in.is_object() || !size("width", width) || !size("height", height) ||
        (in.contains("depth") && !size("depth", depth))) {
        error = "a render texture is null or {\"width\": w, \"height\": h, \"depth\": d} with whole numbers";
        return false;
    }
    if (width <= 0 || height <= 0) {
        error = "a render texture's width and height must be positive";
        return false;
    }
    // Reached only after every check, so a failed read leaves the old value in place.
    value = std::make_shared<RenderTexture>(width, height, depth);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<RenderTexture>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    out = Runtime::Json{{"width", value->width()}, {"height", value->height()}, {"depth", value->depth()}};
}

} // namespace Engine::Render
