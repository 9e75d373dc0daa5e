/*
 * Rebuilds the draw list for a frame, world renderers first and canvas graphics after them,
 * handing the list to each one's Draw in turn. Without a main camera the background and the world
 * renderers are skipped, but the canvases are still collected. The order of the Draw calls is
 * therefore fixed here, by the sort and by the canvas walk.
 */
#include "engine/render/SceneDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void CollectDrawList(World& world, Vector2 screenSize, DrawList& list) {
    list.Clear();
    list.SetScreenSize(screenSize);
    if (const Camera* camera = Camera::Main(world)) {
        list.SetBackground(camera->BackgroundColor());
        std::vector<const WorldRenderer*> renderers;
        for (Scene* scene : {&world.ActiveScene(), &world.ProjectScene()}) {
            for (const WorldRenderer* renderer : scene->FindObjectsOfType<WorldRenderer>()) {
                if (renderer->IsActiveAndEnabled()) {
                    renderers.push_back(renderer);
                }
            }
        }
        // Lower sorting order goes first, and within one order the larger z. Orders 0, 0, 1 with z
        // 2, 5, 9 are drawn as z 5, 2, 9. Full ties keep the order of collection, active scene
        // before project scene, so they do not swap between frames.
        std::stable_sort(renderers.begin(), renderers.end(),
                         [](const WorldRenderer* a, const WorldRenderer* b) {
                             if (a->SortingOrder() != b->SortingOrder()) {
                                 return a->SortingOrder() < b->SortingOrder();
                             }
                             return a->GetTransform().Position().z > b->GetTransform().Position().z;
                         });
        for (const WorldRenderer* renderer : renderers) {
            renderer->Draw(*camera, screenSize, list);
        }
    }
    // Shared by every Resolve in this call, and local so that no layout is carried over to a later
    // frame.
    RectTransform::ResolveCache layout;
    for (const Canvas* canvas : SortedRootCanvases(world)) {
        const float canvasScale = canvas->ScaleFactorFor(screenSize);
        const float textScale = canvas->TextScale();
        WalkCanvas(*canvas, [&](GameObject& object, const CanvasGroup::State& state) {
            if (state.alpha <= 0.0f) {
                return;
            }
            for (const auto& component : object.Components()) {
                const auto* graphic = ComponentCast<const Graphic>(component.get());
                if (graphic == nullptr || !graphic->IsActiveAndEnabled()) {
                    continue;
                }
                UIDrawContext context{list,        *canvas,   screenSize,       {},        state.alpha,
                                      canvasScale, textScale, state.saturation, state.tint};
                if (const RectTransform* rect = graphic->GetRectTransform()) {
                    const RectTransform::Resolved resolved = rect->Resolve(screenSize, layout);
                    context.screenRect =
                        canvas->CanvasToScreen(resolved.selfToCanvas.Apply(resolved.local), screenSize);
                    // The rectangle's own scale multiplies the canvas's: 2 with a vertical scale
                    // of -0.5 gives 1, the sign being dropped for flipped rectangles.
                    context.scaleFactor = canvasScale * std::fabs(resolved.selfToCanvas.scale.y);
                } else if (dynamic_cast<const InputBlocker*>(graphic) == nullptr) {
                    continue;
                }
                graphic->Draw(context);
            }
        });
    }
}

}  // namespace Engine
