// One full frame of the web build: the half-resolution canvas shown at scale 2,
// 20 clip sprites and 10 text fields composited into the 584 x 700 frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Font.h"
#include "platform/Renderer.h"

namespace {

// A button-like frame: an opaque body with soft, half-transparent edges.
pf::Bitmap ButtonImage(int w, int h, uint32_t rgb) {
    pf::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance in pixels to the nearest border, so alpha runs 0, 80, 160 over the
            // outermost three rings and is 255 from the fourth ring inwards.
            int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            uint32_t a = edge >= 3 ? 255 : uint32_t(edge * 80);
            b.SetPixel(x, y, (a << 24) | rgb);
        }
    return b;
}

// The stage is given raw pointers to the nodes, while this struct owns them. Clips and text fields
// sit behind unique_ptr, so growing the vectors never moves a node that was already added.
struct Scene {
    std::unique_ptr<pf::Font> font;
    pf::Stage stage;
    pf::Bitmap canvas{292, 350};
    pf::BitmapNode canvasNode{&canvas};
    std::vector<pf::ClipSymbol> symbols;
    std::vector<std::unique_ptr<pf::Clip>> clips;
    std::vector<std::unique_ptr<pf::TextField>> texts;
    pf::Bitmap frame{584, 700};

    Scene() {
        std::ifstream in(LUMORA_FONT_FILE, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        font = pf::Font::FromTtf(bytes);
        // A null font leaves the scene built but unregistered; BM_WebFrame checks for it before
        // drawing a frame.
        if (font) pf::RegisterFont("UZURA", font.get());

        // Green is masked because y * 5 reaches 1745 and would spill into red. Red needs no mask:
        // x * 3 reaches 873, and its excess bits land in alpha, which is already 255.
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                canvas.SetPixel(x, y, 0xFF000000u | uint32_t((x * 3) << 16) | uint32_t((y * 5 & 255) << 8) | 0x40);
        canvasNode.scaleX = canvasNode.scaleY = 2;
        stage.AddChild(&canvasNode);

        // All four symbols are in place before a clip takes the address of one, since a later
        // push_back could reallocate the vector and leave the clips dangling.
        for (int s = 0; s < 4; ++s) {
            pf::ClipSymbol sym;
            sym.name = "chsym" + std::to_string(s) + "_mc";
            sym.width = 84;
            sym.height = 40;
            for (int f = 0; f < 4; ++f) sym.frames.push_back({ButtonImage(84, 40, 0x204080u + uint32_t(f * 0x202020)), 0, 0});
            symbols.push_back(std::move(sym));
        }
        // Five columns by four rows; i % 4 picks both symbol and frame, so clip 6 uses symbol 2
        // and goes to frame 3.
        for (int i = 0; i < 20; ++i) {
            auto clip = std::make_unique<pf::Clip>(&symbols[size_t(i % 4)]);
            clip->x = 20 + (i % 5) * 110;
            clip->y = 40 + (i / 5) * 150;
            clip->GotoAndStop(1 + i % 4);
            stage.AddChild(clip.get());
            clips.push_back(std::move(clip));
        }
        const std::u16string lines[] = {u"スタート", u"Start", u"つづきから", u"Continue", u"ゴールド 12,345G",
                                        u"Lv.3 攻撃力", u"はい", u"いいえ", u"ステージ 1", u"Tap to start"};
        const int sizes[] = {32, 32, 28, 28, 24, 24, 16, 16, 40, 20};
        for (int i = 0; i < 10; ++i) {
            auto t = std::make_unique<pf::TextField>();
            t->defaultFormat.size = sizes[i];
            t->defaultFormat.color = 0xFFFFFF;
            t->defaultFormat.align = i % 2 ? pf::TextAlign::Center : pf::TextAlign::Left;
            t->width = 568;
            // The tallest field is 40 + 20 = 60, under the 64 pixel row step, so the fields never
            // overlap.
            t->height = sizes[i] + 20;
            t->x = 8;
            t->y = 30 + i * 64;
            t->SetText(lines[i]);
            stage.AddChild(t.get());
            texts.push_back(std::move(t));
        }
    }

    // Expects a tick of zero or more, as the remainder is added to the character '0'.
    void Frame(long tick) {
        // One line changes every frame (a counter), the others are unchanged.
        texts[4]->SetText(u"ゴールド " + std::u16string(1, char16_t(u'0' + tick % 10)) + u"G");
        pf::RenderFrame(stage, frame);
    }
};

void BM_WebFrame(benchmark::State& state) {
    // Built outside the timed loop, so font loading and image creation are not measured.
    Scene scene;
    if (!scene.font) {
        state.SkipWithError("cannot load the font " LUMORA_FONT_FILE);
        return;
    }
    long tick = 0;
    for (auto _ : state) {
        scene.Frame(tick++);
        benchmark::DoNotOptimize(scene.frame.Pixels());
    }
}
BENCHMARK(BM_WebFrame)->Unit(benchmark::kMillisecond);

// The canvas side of a busy frame: hundreds of plain pattern blits, some with alpha or add.
void BM_CanvasPatterns(benchmark::State& state) {
    pf::Bitmap canvas(292, 350, 0xFF102030);
    pf::Bitmap strip = ButtonImage(32, 32 * 8, 0xC08040);
    pf::ColorTransform half;
    half.aMul = 0.5;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            // y is moved up by the cell's offset so that cell i % 8 of the strip falls exactly in
            // the clip. For i = 10, y is 116 and the clip starts at 180, showing cell 2.
            double x = (i * 37) % 280 - 10, y = (i * 53) % 340 - 10 - 32 * (i % 8);
            pf::Rect clip{int(x), int(y) + 32 * (i % 8), 32, 32};
            // Every tenth blit is half transparent and every twentieth, from i = 5, additive; the
            // two never coincide.
            bool plain = i % 10 != 0;
            canvas.Draw(strip, pf::Matrix{1, 1, x, y}, plain ? pf::ColorTransform{} : half,
                        i % 20 == 5 ? pf::Blend::Add : pf::Blend::Normal, &clip);
        }
        benchmark::DoNotOptimize(canvas.Pixels());
    }
}
BENCHMARK(BM_CanvasPatterns)->Unit(benchmark::kMillisecond);

}  // namespace
