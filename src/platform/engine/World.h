#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace corvela::engine {

class Scheduler;

// The live object tree and the order of its callbacks. Destroying marks at once and frees
// at the end of the frame, so pointers held during a frame stay valid for that frame.
class World {
  public:
    explicit World(Scheduler& scheduler) : scheduler_(scheduler) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // Puts a dormant tree under `parent` (or at the top) and wakes it: every component's
    // Awake runs, in tree order, after the whole tree is in place.
    GameObject& Adopt(std::unique_ptr<GameObject> tree, GameObject* parent);
    // A whole scene's top objects: all are in place before the first Awake.
    void AdoptAll(std::vector<std::unique_ptr<GameObject>> roots);
    // Awake for a component added to a live object.
    void Wake(Component& component);

    // Depth-first over every live object, active or not.
    GameObject* Find(std::string_view name) const;
    void Destroy(GameObject& object);
    // The object (moved to the top when it has a parent) survives scene loads.
    void Keep(GameObject& object);
    void DestroyAllButKept();
    // Frees what was destroyed; returns whether anything was.
    bool RemoveDestroyed();

    void RunPendingStarts();
    // Something became enabled, active or moved, so a waiting component may be ready to
    // start: until then a frame skips looking through the hundreds that wait.
    void NoteStartsMayBeDue() { startsMayBeDue_ = true; }
    // A component is ready to start, or a running one wants frames (Component::WantsFrames).
    bool WantsFrames() const;
    void FixedUpdate();
    void Update(float delta);
    void SetInBackground(bool inBackground);
    void BackKey();

    // Visits live objects depth-first; `visit` returns false to skip an object's subtree.
    template <class Visit>
    void Walk(Visit&& visit) const {
        for (const auto& root : roots_) {
            WalkFrom(*root, visit);
        }
    }

  private:
    template <class Visit>
    static void WalkFrom(GameObject& object, Visit& visit) {
        if (object.IsDestroyed() || !visit(object)) {
            return;
        }
        for (const auto& child : object.Children()) {
            WalkFrom(*child, visit);
        }
    }

    // Started, enabled components of active objects, in tree order.
    std::vector<Component*> Running() const;
    void MarkDestroyed(GameObject& object);
    static void SetLive(GameObject& object);
    void WakeTrees(const std::vector<GameObject*>& trees);

    Scheduler& scheduler_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> doomed_;
    bool startsMayBeDue_ = false;
};

}  // namespace corvela::engine
