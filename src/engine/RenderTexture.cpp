/*
 * Renders nodes into an off-screen texture through a private Renderer on the engine's shared
 * backend. create makes the target, and visit draws only between begin and end, which active_
 * enforces by turning calls out of order into no-ops.
 */
#include "engine/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Log.h"

namespace kh::engine {

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Backend& b = Engine::current().backend();
    auto handle = b.createRenderTarget(width, height);
    if (!handle) {
        platform::logError("render texture: cannot create " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<RenderTexture> rt(new RenderTexture());
    rt->texture_ = std::make_shared<Texture>("", Size(static_cast<float>(width), static_cast<float>(height)),
                                             std::move(handle));
    // A separate renderer keeps its own clip stack and quad count, apart from other renderers.
    rt->renderer_ = std::make_unique<Renderer>(b);
    return rt;
}

RenderTexture::~RenderTexture() {
    if (active_) end();
}

void RenderTexture::begin(Color4B clear) {
    if (active_) return;
    active_ = true;
    renderer_->backend().beginRenderTarget(*texture_->handle(), texture_->pixelSize(), clear);
}

void RenderTexture::visit(Node& node) {
    if (!active_) return;
    const Node* parent = node.getParent();
    // A node inside a tree is drawn where it stands in the world, but the opacity of 255 passed
    // below leaves out its parents' fading.
    const Transform parentWorld = parent != nullptr ? parent->getNodeToWorldTransform() : Transform::identity();
    node.visit(*renderer_, parentWorld, 255);
}

void RenderTexture::end() {
    if (!active_) return;
    active_ = false;
    // Clears the clip while the target is still bound, so none set by a visited node outlives it.
    renderer_->backend().setClip(nullptr);
    renderer_->backend().endRenderTarget();
}

std::shared_ptr<Sprite> RenderTexture::getSprite() const { return Sprite::createWithTexture(texture_); }

void RenderTexture::setAntiAliasTexParameters() { texture_->setLinearFilter(true); }
void RenderTexture::setAliasTexParameters() { texture_->setLinearFilter(false); }

}  // namespace kh::engine
