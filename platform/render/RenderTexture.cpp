#include "platform/render/RenderTexture.h"

#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Render {

namespace {

struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> inUse;
    // Oldest release first.
    std::vector<std::shared_ptr<RenderTexture>> free;
};

Pool& ThePool() {
    static Pool pool;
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
    auto found = std::find(pool.inUse.begin(), pool.inUse.end(), texture);
    if (found == pool.inUse.end())
        throw std::logic_error("RenderTexture::ReleaseTemporary: '" + texture->name() +
                               "' is not a temporary texture in use; release only what GetTemporary gave, once");
    pool.free.push_back(std::move(*found));
    pool.inUse.erase(found);
    if (static_cast<int>(pool.free.size()) > MaxFreeTemporaries)
        pool.free.erase(pool.free.begin());
}

int RenderTexture::temporaryInUseCount() {
    return static_cast<int>(ThePool().inUse.size());
}

int RenderTexture::temporaryFreeCount() {
    return static_cast<int>(ThePool().free.size());
}

} // namespace Engine::Render
