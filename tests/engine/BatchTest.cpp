// How the backend groups a frame's quads into batches (one draw call each on
// the SDL2 backend): consecutive quads of one texture, blend pair and clip
// share a batch; anything else starts a new one, and the draw order stays
// exactly the tree's; a sprite with a shader program is a batch of its own.
// Also: label lines stay rendered until their text or font changes.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace kh::engine::test {
namespace {

class BatchTest : public EngineTest {
protected:
    BatchTest() { backend->setAcceptsPrograms(true); }

    std::shared_ptr<Texture> texture(const std::string& key) {
        auto& t = textures_[key];
        if (!t) t = std::make_shared<Texture>(key, Size{8, 8}, backend->createTexture(ImageData{8, 8, {}}));
        return t;
    }

    // One node per letter code: "A"/"B" a sprite of texture A or B, "a" a
    // sprite of A with additive blending, "p" a sprite of A with a shader
    // program, "s" a solid colour box; a code in
    // brackets ("[A]") sits in a clipping node of its own.
    std::shared_ptr<Node> node(const std::string& code, int index) {
        const bool clipped = code.size() == 3 && code.front() == '[';
        const char c = clipped ? code[1] : code[0];
        std::shared_ptr<Node> n;
        if (c == 's') {
            n = LayerColor::create({255, 255, 255, 255}, {8, 8});
        } else {
            auto s = Sprite::createWithTexture(texture(c == 'B' ? "B" : "A"));
            if (c == 'a') s->setBlendFunc(kBlendAdditive);
            if (c == 'p') {
                EXPECT_TRUE(s->setShaderProgram("wave", {"void main() {}", "void main() {}"}));
            }
            n = s;
        }
        n->setName(std::string(1, c) + std::to_string(index));
        n->setPosition(static_cast<float>(10 * index), 20);
        if (!clipped) return n;
        auto clip = ClippingNode::create({0, 0, 500, 500});
        clip->addChild(n);
        return clip;
    }

    // The batch index of each drawn quad, in draw order.
    std::vector<std::size_t> batchesOf(const std::vector<std::string>& codes) {
        scene->removeAllChildren();
        for (std::size_t i = 0; i < codes.size(); ++i) scene->addChild(node(codes[i], static_cast<int>(i)));
        frame();
        std::vector<std::size_t> out;
        for (const auto& d : backend->draws()) out.push_back(d.batch);
        return out;
    }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

TEST_F(BatchTest, ConsecutiveQuadsShareABatchUntilTextureBlendOrClipChanges) {
    struct Case {
        const char* what;
        std::vector<std::string> codes;
        std::vector<std::size_t> batches;
    };
    const Case cases[] = {
        {"one texture", {"A", "A", "A"}, {0, 0, 0}},
        {"solid boxes", {"s", "s"}, {0, 0}},
        {"a texture change", {"A", "A", "B", "B"}, {0, 0, 1, 1}},
        {"interleaved textures are not sorted together", {"A", "B", "A"}, {0, 1, 2}},
        {"solid after textured", {"A", "s", "A"}, {0, 1, 2}},
        {"a blend change", {"A", "a", "A"}, {0, 1, 2}},
        {"a clip in between", {"A", "[A]", "A"}, {0, 1, 2}},
        {"two clips one after the other", {"[A]", "[A]"}, {0, 1}},
        {"a sprite with a program", {"A", "p", "A"}, {0, 1, 2}},
        {"two sprites with one program", {"p", "p"}, {0, 1}},
        {"plain sprites after a program", {"p", "A", "A"}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(batchesOf(c.codes), c.batches) << c.what;
        EXPECT_EQ(backend->batchCount(), c.batches.empty() ? 0 : c.batches.back() + 1) << c.what;
    }
}

TEST_F(BatchTest, DrawOrderFollowsZAndInsertionAcrossBatches) {
    // Added A(z 2), B(z 1), A(z 0), B(z 1): drawn A, B, B, A, so the two
    // A quads stay apart while the Bs join.
    const std::pair<char, int> children[] = {{'A', 2}, {'B', 1}, {'A', 0}, {'B', 1}};
    int i = 0;
    for (auto [c, z] : children) {
        auto s = Sprite::createWithTexture(texture(std::string(1, c)));
        s->setName(std::string(1, c) + std::to_string(i++));
        scene->addChild(s, z);
    }
    frame();
    std::vector<std::pair<std::string, std::size_t>> got;
    for (const auto& d : backend->draws()) got.push_back({d.name, d.batch});
    const std::vector<std::pair<std::string, std::size_t>> want = {{"A2", 0}, {"B1", 1}, {"B3", 1}, {"A0", 2}};
    EXPECT_EQ(got, want);
}

TEST_F(BatchTest, EachQuadKeepsTheClipInForceWhenItWasDrawn) {
    scene->addChild(node("A", 0));
    scene->addChild(node("[A]", 1));
    scene->addChild(node("A", 2));
    frame();
    ASSERT_EQ(backend->draws().size(), 3u);
    EXPECT_FALSE(backend->draws()[0].clip.has_value());
    EXPECT_EQ(backend->draws()[1].clip, Rect(0, 0, 500, 500));
    EXPECT_FALSE(backend->draws()[2].clip.has_value());
}

TEST_F(BatchTest, ARenderTexturePassDrawsThePendingQuadsFirstAndStartsUnclipped) {
    // A render-texture pass begun in the middle of a frame, under a clip.
    backend->beginFrame({});
    const Rect clip(0, 0, 5, 5);
    backend->setClip(&clip);
    Quad q;
    q.texture = texture("A")->handle();
    q.debugName = "frame";
    backend->drawQuad(q);
    auto rt = RenderTexture::create(16, 16);
    auto drawn = Sprite::createWithTexture(texture("A"));
    drawn->setName("offscreen");
    rt->begin();
    rt->visit(*drawn);
    rt->end();
    backend->endFrame();
    ASSERT_EQ(backend->draws().size(), 2u);
    EXPECT_EQ(backend->draws()[0].name, "frame");
    EXPECT_FALSE(backend->draws()[0].offscreen);
    EXPECT_TRUE(backend->draws()[0].clip.has_value());
    EXPECT_EQ(backend->draws()[1].name, "offscreen");
    EXPECT_TRUE(backend->draws()[1].offscreen);
    EXPECT_FALSE(backend->draws()[1].clip.has_value());
    EXPECT_NE(backend->draws()[0].batch, backend->draws()[1].batch);
}

TEST_F(BatchTest, LabelLinesStayRenderedUntilTextOrFontChanges) {
    auto label = Label::create("two\nlines", "", 20);
    scene->addChild(label);
    frame();
    ASSERT_EQ(backend->textLinesRendered(), 2);
    struct Step {
        const char* what;
        std::function<void()> change;
        int rendered;  // lines rendered by the next frame
    };
    const Step steps[] = {
        {"another frame", [] {}, 0},
        {"a colour", [&] { label->setColor({255, 0, 0}); }, 0},
        {"an opacity", [&] { label->setOpacity(100); }, 0},
        {"the same text", [&] { label->setString("two\nlines"); }, 0},
        {"the same font", [&] { label->setFont("", 20); }, 0},
        {"the same box", [&] { label->setDimensions(0, 0); }, 0},
        {"a new text", [&] { label->setString("one line"); }, 1},
        {"a new size", [&] { label->setFont("", 24); }, 1},
        {"a new font file", [&] { label->setFont("other.ttf", 24); }, 1},
        {"a box that wraps", [&] { label->setDimensions(60, 0); }, 2},
    };
    for (const Step& s : steps) {
        const int before = backend->textLinesRendered();
        s.change();
        frame();
        EXPECT_EQ(backend->textLinesRendered() - before, s.rendered) << s.what;
    }
}

}  // namespace
}  // namespace kh::engine::test
