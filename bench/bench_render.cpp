// Drawing cost of one frame at 1136 × 640 on one core.
//
// The scene: the scope (black surround, a round lens masking the view, ring
// and crosshair) with 200 person silhouettes in its view, each a clip of
// body, head, face and hat children drawn as assets/movie/STYLE.md says, and
// 20 HUD text fields on top.
//
// BM_RenderFrame/change:1 (new text): every text changes each frame (laid
// out, measured and drawn). We aim for at most 8 ms.
// BM_RenderFrame/change:0 (unchanged): the same frame redrawn, texts from the
// layout cache and shapes from the shape cache. We aim for at most 4 ms.
// BM_RenderFrame/change:2 (people moving): every person moves by a fraction
// of a pixel each frame; their pictures are copied at the nearest whole pixel.
// BM_RenderCrowd/figures:50: the same with 50 people; we aim for at most 2 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Create.h"
#include "platform/player/Player.h"
#include "platform/player/Random.h"
#include "platform/render/Renderer.h"

namespace {

using Json = nlohmann::json;
using platform::MovieClip;

constexpr uint64_t kSeed = 20240611;
constexpr int kPeople = 200;
constexpr int kTextFields = 20;

template <class... T>
Json arr(T&&... items) {
    Json a = Json::array();
    (a.push_back(std::forward<T>(items)), ...);
    return a;
}

Json box(const char* type, double x, double y, double w, double h, const char* fill) {
    return {{"type", type}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"fill", fill}};
}

Json polygon(std::vector<double> points, const char* fill) {
    return {{"type", "polygon"}, {"points", std::move(points)}, {"fill", fill}};
}

Json line(std::vector<double> points, double width) {
    return {{"type", "line"}, {"points", std::move(points)}, {"stroke", "#000000"}, {"strokeWidth", width}};
}

Json frameLayer(int frame, Json shapes) {
    return {{"from", frame}, {"to", frame}, {"shapes", std::move(shapes)}};
}

Json child(int depth, const char* symbol, const char* name, double x = 0, double y = 0) {
    return {{"depth", depth}, {"symbol", symbol}, {"name", name}, {"x", x}, {"y", y}};
}

std::string libraryJson() {
    Json s;
    s["MainTimeline"] = {{"art", arr(Json{{"shapes", arr(box("rect", 0, 0, 1136, 640, "#1b2430"))}})}};

    // People (STYLE.md, "People").
    Json body = Json::array();
    const char* cloth[] = {"#46525e", "#6b4e3a", "#3e5c45", "#8a6d4a"};
    for (int f = 0; f < 4; ++f) {
        Json r = box("roundRect", -18, -86, 36, 86, cloth[f]);
        r["r"] = 12;
        body.push_back(frameLayer(f + 1, arr(r)));
    }
    s["person_body"] = {{"frames", 4}, {"art", body}};
    Json head = Json::array();
    const char* skin[] = {"#e0b48a", "#b07a52", "#7a5234"};
    for (int f = 0; f < 3; ++f) head.push_back(frameLayer(f + 1, arr(box("ellipse", -12, -114, 24, 28, skin[f]))));
    s["person_head"] = {{"frames", 3}, {"art", head}};
    s["person_face"] = {
        {"frames", 3},
        {"art", arr(frameLayer(1, arr(box("ellipse", -7, -3, 4, 4, "#1a1a1a"), box("ellipse", 3, -3, 4, 4, "#1a1a1a"))),
                    frameLayer(2, arr(box("ellipse", -7, -3, 4, 4, "#1a1a1a"), box("ellipse", 3, -3, 4, 4, "#1a1a1a"),
                                      box("ellipse", -3, 5, 6, 4, "#1a1a1a"))),
                    frameLayer(3, arr(box("ellipse", -11, -6, 22, 8, "#1a1a1a"))))}};
    s["person_hat"] = {
        {"frames", 4},
        {"art", arr(frameLayer(2, arr(polygon({-16, 0, 16, 0, 10, -5, 8, -14, -8, -14, -10, -5}, "#2b2b2b"))),
                    frameLayer(3, arr(polygon({-12, 0, 12, 0, 20, 3, 12, -10, -12, -10}, "#d9483b"))),
                    frameLayer(4, arr(box("ellipse", -14, -12, 28, 18, "#3e5c45"))))}};
    s["person"] = {{"children", arr(child(1, "person_body", "body"), child(2, "person_head", "head"),
                                    child(3, "person_face", "face", 0, -100), child(4, "person_hat", "hat", 0, -110))}};

    // The scope (STYLE.md, "Scope").
    Json ring = box("ellipse", 288, 40, 560, 560, "none");
    ring["stroke"] = "#1a1a1a";
    ring["strokeWidth"] = 8;
    s["scope_backdrop"] = {{"kind", "shape"},
                           {"art", arr(Json{{"shapes", arr(box("rect", 0, 0, 1136, 640, "#000000"))}})}};
    s["scope_view"] = Json::object();
    s["scope_lens"] = {{"kind", "shape"},
                       {"art", arr(Json{{"shapes", arr(box("ellipse", 288, 40, 560, 560, "#ffffff"))}})}};
    s["scope_ring"] = {{"kind", "shape"}, {"art", arr(Json{{"shapes", arr(ring)}})}};
    s["scope_crosshair"] = {
        {"kind", "shape"},
        {"art", arr(Json{{"shapes", arr(line({288, 320, 848, 320}, 1.5), line({568, 40, 568, 600}, 1.5),
                                        line({288, 320, 508, 320}, 6), line({628, 320, 848, 320}, 6),
                                        line({568, 40, 568, 260}, 6), line({568, 380, 568, 600}, 6))}})}};
    s["scope_dot"] = {{"kind", "shape"},
                      {"art", arr(Json{{"shapes", arr(box("ellipse", 566, 318, 4, 4, "#d9483b"))}})}};
    s["scope"] = {{"children", arr(child(1, "scope_backdrop", "backdrop"), child(2, "scope_view", "view"),
                                   child(3, "scope_lens", "lens"), child(4, "scope_ring", "ring"),
                                   child(5, "scope_crosshair", "crosshair"), child(6, "scope_dot", "dot"))}};
    return Json{{"symbols", s}}.dump();
}

platform::Player::Options playerOptions() {
    platform::Player::Options options;
    options.seed = kSeed;
    options.environment.settings = std::make_shared<platform::Settings>(Json{{"sound", {{"backend", "silent"}}}});
    return options;
}

std::shared_ptr<const platform::SymbolLibrary> library() {
    auto lib = std::make_shared<platform::SymbolLibrary>();
    lib->loadString(libraryJson(), "bench_render.json");
    lib->validate();
    return lib;
}

class Scene {
public:
    explicit Scene(int people = kPeople, int textFields = kTextFields)
        : player_(library(), std::make_shared<platform::SymbolRegistry>(), playerOptions()) {
        player_.start();
        platform::Random random(kSeed);
        auto between = [&random](double lo, double hi) { return lo + (hi - lo) * random.next(); };
        auto pick = [&random](int n) { return 1 + std::min(n - 1, int(random.next() * n)); };

        auto scope = player_.runtime().createSymbol("scope", "scope");
        player_.root().addChild(scope);
        auto& scopeClip = dynamic_cast<MovieClip&>(*scope);
        auto& view = scopeClip.child<MovieClip>("view");
        view.setMask(&scopeClip.child("lens"));
        for (int i = 0; i < people; ++i) {
            auto person = std::dynamic_pointer_cast<MovieClip>(player_.runtime().createSymbol("person"));
            person->child<MovieClip>("body").gotoAndStop(pick(4));
            person->child<MovieClip>("head").gotoAndStop(pick(3));
            person->child<MovieClip>("face").gotoAndStop(pick(3));
            person->child<MovieClip>("hat").gotoAndStop(pick(4));
            const double scale = between(0.5, 1);
            person->setScaleX(random.next() < 0.5 ? -scale : scale);
            person->setScaleY(scale);
            person->setX(between(20, 1116));
            person->setY(between(130, 640));
            view.addChild(person);
            people_.push_back(person);
        }
        for (int i = 0; i < textFields; ++i) {
            auto field = platform::create<platform::TextField>();
            platform::TextFormat format;
            format.size = i % 4 == 0 ? 24 : 16;
            format.bold = i % 4 == 0;
            format.color = i % 4 == 0 ? 0xf4f1e8 : 0xa9b4c0;
            field->setDefaultTextFormat(format);
            field->setAutoSize("left");
            field->setX(i < 10 ? 16 : 900);
            field->setY(16 + (i % 10) * 30);
            player_.root().addChild(field);
            fields_.push_back(field);
        }
        setTexts(0);
    }

    void setTexts(int round) {
        for (size_t i = 0; i < fields_.size(); ++i)
            fields_[i]->setText("Target " + std::to_string(i + 1) + ": " +
                                std::to_string(400 + (round * 7 + int(i) * 13) % 900) + " m");
    }

    void movePeople(double dx) {
        for (const auto& person : people_) person->setX(person->x() + dx);
    }

    void draw() { renderer_.render(player_.stage()); }
    platform::Renderer& renderer() { return renderer_; }

private:
    platform::Renderer renderer_;  // first, so the text fields measure with it
    platform::Player player_;
    std::vector<std::shared_ptr<platform::TextField>> fields_;
    std::vector<std::shared_ptr<MovieClip>> people_;
};

enum class Change { None, Text, People };

void BM_RenderFrame(benchmark::State& state) {
    const auto change = Change(state.range(0));
    Scene scene;
    scene.draw();
    scene.draw();
    const auto& cache = scene.renderer().shapeCache();
    const size_t layoutsBefore = scene.renderer().textCache().misses(), picturesBefore = cache.rasterized();
    int round = 0;
    for (auto _ : state) {
        ++round;
        if (change == Change::Text) scene.setTexts(round);
        if (change == Change::People) scene.movePeople(round % 2 ? 0.37 : -0.37);
        scene.draw();
    }
    const char* labels[] = {"unchanged frame", "new text every frame", "people moving"};
    state.SetLabel(labels[state.range(0)]);
    // Per frame: texts laid out, shape pictures drawn anew.
    state.counters["layouts"] = double(scene.renderer().textCache().misses() - layoutsBefore) / std::max(round, 1);
    state.counters["pictures"] = double(cache.rasterized() - picturesBefore) / std::max(round, 1);
}
BENCHMARK(BM_RenderFrame)->ArgName("change")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A moving crowd: N figures in the scope's view, each moved by a fraction of a
// pixel every frame, the HUD texts unchanged. The busiest scenes have a few
// dozen figures; we aim for at most 2 ms with 50.
void BM_RenderCrowd(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    scene.draw();
    int round = 0;
    for (auto _ : state) {
        ++round;
        scene.movePeople(round % 2 ? 0.37 : -0.37);
        scene.draw();
    }
    state.counters["picture_MB"] = double(scene.renderer().shapeCache().pictureArea()) * 4 / 1e6;
}
BENCHMARK(BM_RenderCrowd)->ArgName("figures")->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
