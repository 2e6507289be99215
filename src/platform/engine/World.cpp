/*
 * Owns the live object tree and drives its components through their lifetime. Trees enter through
 * Adopt or AdoptAll, which wake their components; each then waits in `pendingStart_` until
 * RunPendingStarts finds it active and enabled, and only started components get the per-frame
 * callbacks. Destroy marks a subtree and queues its top in `doomed_`, and RemoveDestroyed frees it
 * later. Callbacks may change the tree, so the passes work on lists taken beforehand and check
 * each component again before calling it.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Scheduler.h"

namespace corvela::engine {

namespace {

// Lists an object's own components before those of its children, which gives the Awake order.
void CollectComponents(GameObject& object, std::vector<Component*>& out) {
    for (const auto& component : object.Components()) {
        out.push_back(component.get());
    }
    for (const auto& child : object.Children()) {
        CollectComponents(*child, out);
    }
}

}  // namespace

void World::SetLive(GameObject& object) {
    object.dormant_ = false;
    for (const auto& child : object.Children()) {
        SetLive(*child);
    }
}

GameObject& World::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject& adopted =
        parent ? parent->AddChild(std::move(tree)) : *roots_.emplace_back(std::move(tree));
    WakeTrees({&adopted});
    return adopted;
}

void World::AdoptAll(std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<GameObject*> adopted;
    adopted.reserve(roots.size());
    for (auto& root : roots) {
        adopted.push_back(roots_.emplace_back(std::move(root)).get());
    }
    WakeTrees(adopted);
}

void World::WakeTrees(const std::vector<GameObject*>& trees) {
    std::vector<Component*> components;
    for (GameObject* tree : trees) {
        // Every tree is made live before the first Awake, since Destroy ignores dormant objects
        // and an Awake may want to destroy one from the same batch.
        SetLive(*tree);
        CollectComponents(*tree, components);
    }
    for (Component* component : components) {
        // An earlier Awake may have destroyed this object. It is marked but not yet freed, so the
        // pointer can still be read, and the component is never queued for Start.
        if (!component->Object().IsDestroyed()) {
            Wake(*component);
        }
    }
}

void World::Wake(Component& component) {
    // Queued before Awake runs, so it comes ahead of any component that its own Awake adds.
    pendingStart_.push_back(&component);
    startsMayBeDue_ = true;
    component.Awake();
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->IsDestroyed()) {
            continue;
        }
        // Roots are tried in order, each before its descendants, and the first match wins.
        if (root->Name() == name) {
            return root.get();
        }
        if (GameObject* found = root->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void World::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    // Drops the object's delayed calls and routines at once, without waiting for the object to be
    // freed.
    scheduler_.CancelOwner(object.Serial());
    for (const auto& child : object.Children()) {
        MarkDestroyed(*child);
    }
}

void World::Destroy(GameObject& object) {
    // Ignoring a repeated call keeps an object from entering `doomed_` twice and being freed
    // twice.
    if (object.IsDestroyed() || object.IsDormant()) {
        return;
    }
    MarkDestroyed(object);
    doomed_.push_back(&object);
}

void World::Keep(GameObject& object) {
    object.kept_ = true;
    if (GameObject* parent = object.Parent()) {
        // DestroyAllButKept looks at the flag on roots only, so a kept child has to become a root
        // or it would go with its parent.
        roots_.push_back(parent->DetachChild(object));
    }
}

void World::DestroyAllButKept() {
    for (const auto& root : roots_) {
        if (!root->kept_) {
            // Destroy only marks and queues, so `roots_` does not change under this loop.
            Destroy(*root);
        }
    }
}

bool World::RemoveDestroyed() {
    if (doomed_.empty()) {
        return false;
    }
    // Must come before the freeing below, as it reads each component's object.
    std::erase_if(pendingStart_, [](Component* c) { return c->Object().IsDestroyed(); });
    // Only the topmost destroyed objects are freed by hand; the rest go with them.
    std::vector<GameObject*> tops;
    for (GameObject* object : doomed_) {
        // If a child is destroyed and then its parent, both are queued; the child is skipped here
        // because its parent is marked, and is freed along with it.
        if (object->Parent() == nullptr || !object->Parent()->IsDestroyed()) {
            tops.push_back(object);
        }
    }
    doomed_.clear();
    for (GameObject* object : tops) {
        if (GameObject* parent = object->Parent()) {
            // Dropping the returned owner frees the whole subtree.
            parent->DetachChild(*object);
        } else {
            std::erase_if(roots_, [object](const auto& root) { return root.get() == object; });
        }
    }
    return true;
}

void World::RunPendingStarts() {
    if (!startsMayBeDue_) {
        return;
    }
    // Cleared first: what the Starts below switch on is looked at again next frame.
    startsMayBeDue_ = false;
    // Components made in a Start get theirs in the same pass, before any update.
    for (bool startedAny = true; startedAny;) {
        // A pass that starts nothing ends the loop; components put back in the queue do not count
        // as started.
        startedAny = false;
        std::vector<Component*> ready;
        // Ready components leave the queue before any Start runs, because a Start may wake new
        // ones and so append to `pendingStart_`.
        std::erase_if(pendingStart_, [&ready](Component* c) {
            if (!c->IsActiveAndEnabled()) {
                return false;
            }
            ready.push_back(c);
            return true;
        });
        for (Component* component : ready) {
            if (!component->IsActiveAndEnabled()) {
                pendingStart_.push_back(component);  // switched off by an earlier Start
                continue;
            }
            component->started_ = true;
            component->Start();
            startedAny = true;
        }
    }
}

std::vector<Component*> World::Running() const {
    std::vector<Component*> running;
    Walk([&running](const GameObject& object) {
        // Skips the whole subtree, so an active child under an inactive parent is left out as
        // well.
        if (!object.ActiveSelf()) {
            return false;
        }
        for (const auto& component : object.Components()) {
            if (component->Enabled() && component->started_) {
                running.push_back(component.get());
            }
        }
        return true;
    });
    return running;
}

bool World::WantsFrames() const {
    // Those on hidden objects or switched off wait for someone else's frame to change that.
    if (startsMayBeDue_ &&
        std::any_of(pendingStart_.begin(), pendingStart_.end(),
                    [](const Component* c) { return c->IsActiveAndEnabled(); })) {
        return true;
    }
    bool wanted = false;
    Walk([&wanted](const GameObject& object) {
        // Walk cannot stop early, so once the answer is known the remaining subtrees are turned
        // away here.
        if (wanted || !object.ActiveSelf()) {
            return false;
        }
        for (const auto& component : object.Components()) {
            if (component->Enabled() && component->started_ && component->WantsFrames()) {
                wanted = true;
                return false;
            }
        }
        return true;
    });
    return wanted;
}

void World::FixedUpdate() {
    for (Component* component : Running()) {
        // An earlier callback in this pass may have switched this component off. One that starts
        // during the pass is not in the list and has to wait for a later pass.
        if (component->IsActiveAndEnabled()) {
            component->FixedUpdate();
        }
    }
}

void World::Update(float delta) {
    for (Component* component : Running()) {
        if (component->IsActiveAndEnabled()) {
            component->Update(delta);
        }
    }
}

void World::BackKey() {
    for (Component* component : Running()) {
        if (component->IsActiveAndEnabled()) {
            component->OnBackKey();
        }
    }
}

void World::SetInBackground(bool inBackground) {
    // Components that are inactive or not yet started are not told of the change.
    for (Component* component : Running()) {
        if (component->IsActiveAndEnabled()) {
            component->OnApplicationPause(inBackground);
        }
    }
}

}  // namespace corvela::engine
