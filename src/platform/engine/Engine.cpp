/*
 * Runs the frame loop and holds the state around it. LoadScene only records a name, and
 * ApplyPendingScene does the loading at the start and near the end of Tick. Between those, Tick
 * moves the clocks and runs fixed steps, updates, posted calls and the scheduler; Present then
 * draws only if something changed. Between frames, SecondsToNextFrame says how long the host may
 * sleep and PassIdleTime carries the clocks over that pause. Other threads share only posted_ and
 * wake_, under postedMutex_; the rest has no lock here.
 */
#include "platform/engine/Engine.h"

#include <cmath>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/ObjectCopier.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Service.h"

namespace corvela::engine {

Engine::Engine(EngineHooks hooks) : hooks_(hooks) {
    Camera::Register(registry_);
    Service::Register(registry_);
}

// Members go in reverse order of declaration: surface_ before world_, and world_ before the
// scheduler_ it was built with.
Engine::~Engine() = default;

std::string Engine::ScenePath(std::string_view name) {
    return "scenes/" + std::string(name) + ".json";
}

// The last name wins: a second call before the next ApplyPendingScene replaces the first.
void Engine::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
}

namespace {

std::string SceneMissing(std::string_view name, const std::string& path, bool tooLong) {
    if (tooLong) {
        return "scene '" + std::string(name) + "' (" + path + ") is longer than " +
               SizeText(kLongestSceneFile) + ": not loaded";
    }
    return "scene '" + std::string(name) + "' not found (" + path + ")";
}

}  // namespace

std::string Engine::CheckScene(std::string_view name) {
    const std::string path = ScenePath(name);
    bool tooLong = false;
    std::optional<std::string> text =
        hooks_.resources.ReadBounded(path, kLongestSceneFile, tooLong);
    if (!text) {
        return SceneMissing(name, path, tooLong);
    }
    // The loaded roots are dropped with the temporary result, so nothing is handed to world_ and
    // the current scene stays.
    return SceneLoader(*this).LoadScene(path, *text).error;
}

std::string Engine::CheckTemplate(std::string_view name) {
    GameObject* found = nullptr;
    return templates_.Get(name, found);
}

void Engine::ApplyPendingScene() {
    if (!pendingScene_) {
        return;
    }
    // The request is cleared before loading, so a LoadScene made while the new scene wakes is kept
    // for the next call.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    // Also when the load fails: the scene stays, and must not stay deaf.
    inputIgnored_ = false;
    const std::string path = ScenePath(name);
    bool tooLong = false;
    std::optional<std::string> text =
        hooks_.resources.ReadBounded(path, kLongestSceneFile, tooLong);
    SceneLoader::Result loaded;
    if (!text) {
        loaded.error = SceneMissing(name, path, tooLong);
    } else {
        loaded = SceneLoader(*this).LoadScene(path, *text);
    }
    // The new scene is complete before the old one is touched, so a failed load leaves the old one
    // running.
    if (!loaded.error.empty()) {
        hooks_.log.Write(loaded.error + "; staying in scene '" + sceneName_ + "'");
        return;
    }
    world_.DestroyAllButKept();
    RemoveDestroyed();
    // Set before the new objects are adopted, so that code run on waking already reads the new
    // scene's name.
    sceneName_ = name;
    world_.AdoptAll(std::move(loaded.roots));
    RemoveDestroyed();  // duplicates that removed themselves on waking
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    return world_.Adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    return world_.Adopt(CopyTree(original), parent);
}

GameObject* Engine::Template(std::string_view name) {
    GameObject* found = nullptr;
    if (std::string error = templates_.Get(name, found); !error.empty()) {
        hooks_.log.Write(error);
        return nullptr;
    }
    return found;
}

View Engine::CurrentView() const {
    // A host that reports a size of 0 still gives a view one pixel wide and high.
    const auto width = static_cast<float>(std::max(1, hooks_.host.ScreenWidth()));
    const auto height = static_cast<float>(std::max(1, hooks_.host.ScreenHeight()));
    if (GameObject* object = world_.Find(Camera::kObjectName)) {
        if (const auto* camera = object->GetComponent<Camera>()) {
            return camera->ViewOn(width, height);
        }
    }
    return View{{}, 1, width, height};
}

void Engine::RemoveDestroyed() {
    // The surface goes first, while the destroyed objects are still in memory for it to look at.
    if (surface_) {
        surface_->ForgetDestroyed();
    }
    world_.RemoveDestroyed();
}

void Engine::Post(std::function<void()> call) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(call));
    // Runs with the lock held, so the wake function must not call Post, SetWakeUp or
    // SecondsToNextFrame itself: std::mutex is not recursive.
    if (wake_) {
        wake_();
    }
}

void Engine::SetWakeUp(std::function<void()> wake) {
    std::lock_guard lock(postedMutex_);
    wake_ = std::move(wake);
}

bool Engine::PostsWaiting() {
    std::lock_guard lock(postedMutex_);
    return !posted_.empty();
}

// Zero asks for a frame now, infinity means that nothing is due until an event or a post. The
// flags are tested first because the later comparison builds a whole picture.
double Engine::SecondsToNextFrame() {
    if (eventsWaiting_ || redraw_ || pendingScene_ || PostsWaiting() || world_.WantsFrames() ||
        (hooks_.renderer != nullptr && hooks_.renderer->Unsettled())) {
        return 0;
    }
    // Whatever the host itself changed between frames.
    if (hooks_.host.ScreenWidth() != shownWidth_ || hooks_.host.ScreenHeight() != shownHeight_ ||
        Picture() != shown_) {
        return 0;
    }
    if (const std::optional<double> due = scheduler_.NextDue()) {
        // A wait within the tolerance is due now: added to a clock of many seconds, so small a
        // wait may not move it at all, and the host would sleep it again and again.
        const double wait = *due - time_.now - Time::kTolerance;
        // The tolerance counts twice: a call due within two tolerances of now gives 0, a later one
        // gives its wait less one tolerance.
        return wait > Time::kTolerance ? wait : 0;
    }
    return std::numeric_limits<double>::infinity();
}

// Time given here must not be given to Tick again, since both add it to now and to the backlog.
void Engine::PassIdleTime(double seconds) {
    time_.now += seconds;
    // The fixed steps of the pause are skipped, not run late: none of them had work.
    fixedBacklog_ += seconds;
    // Were the step 0.02 and the backlog 0.05, two steps would be dropped: 0.01 stays and fixedNow
    // moves by 0.04.
    const double steps = std::floor((fixedBacklog_ + Time::kTolerance) / Time::kFixedStep);
    fixedBacklog_ -= steps * Time::kFixedStep;
    time_.fixedNow += steps * Time::kFixedStep;
}

DrawList Engine::Picture() const {
    const View view = CurrentView();
    if (!surface_) {
        return DrawList{view.Width(), view.Height(), {}};
    }
    return surface_->Draw(world_, view);
}

void Engine::Present(DrawList list) {
    const int width = hooks_.host.ScreenWidth();
    const int height = hooks_.host.ScreenHeight();
    const bool unsettled = hooks_.renderer != nullptr && hooks_.renderer->Unsettled();
    // Items compare without the object that drew them, so new objects that look the same cause no
    // redraw, and stale pointers in shown_ are not followed.
    drawn_ =
        redraw_ || unsettled || width != shownWidth_ || height != shownHeight_ || list != shown_;
    if (!drawn_) {
        return;
    }
    // Recorded even without a renderer; otherwise redraw_ would stay true and SecondsToNextFrame
    // would keep returning 0.
    redraw_ = false;
    shownWidth_ = width;
    shownHeight_ = height;
    shown_ = std::move(list);
    if (hooks_.renderer != nullptr) {
        hooks_.renderer->Draw(shown_);
    }
}

void Engine::Tick(double seconds) {
    // Cleared first, so that an event arriving during this frame still asks for the next one.
    eventsWaiting_ = false;
    ApplyPendingScene();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);  // what this frame posts waits for the next one
    }
    ++time_.frame;
    time_.delta = static_cast<float>(seconds);
    time_.now += seconds;

    world_.RunPendingStarts();
    fixedBacklog_ += seconds;
    // The tolerance lets a step run that rounding left just short; the backlog may then dip below
    // zero, which the next frame makes up. The backlog has no cap, so a long frame runs every step
    // it owes.
    while (fixedBacklog_ + Time::kTolerance >= Time::kFixedStep) {
        fixedBacklog_ -= Time::kFixedStep;
        time_.fixedNow += Time::kFixedStep;
        world_.FixedUpdate();
        world_.RunPendingStarts();
    }
    world_.Update(time_.delta);
    // Called without the lock, so a posted call may itself post.
    for (auto& call : posted) {
        call();
    }
    scheduler_.RunDue();

    RemoveDestroyed();
    // A scene asked for during this frame is drawn in it, before the loop has updated it.
    ApplyPendingScene();
    Present(Picture());
}

void Engine::IgnoreInputUntilNextScene() {
    if (surface_) {
        surface_->CancelTouch();
    }
    inputIgnored_ = true;
}

void Engine::Touch(const TouchEvent& touch) {
    if (inBackground_ || inputIgnored_) {
        return;
    }
    // Ignored touches return before this and so do not cause a frame.
    eventsWaiting_ = true;
    if (surface_) {
        surface_->Touch(touch.phase, touch.finger, CurrentView().ScreenToWorld(touch.pixels),
                        time_.now);
    }
}

// Asks the same questions as Back, in the same order but without pressing anything; a change to
// one needs the same change in the other.
bool Engine::BackKeyReachesScene() const {
    return !inBackground_ && !inputIgnored_ && !backHandler_ &&
           !(surface_ && surface_->TakesBackKey(world_, CurrentView()));
}

void Engine::Back() {
    if (inBackground_ || inputIgnored_) {
        return;
    }
    eventsWaiting_ = true;
    if (backHandler_) {
        const std::function<void()> handler = backHandler_;  // it may clear itself
        handler();
        return;
    }
    if (surface_ && surface_->PressBackKey(world_, CurrentView())) {
        return;
    }
    world_.BackKey();
}

void Engine::SetInBackground(bool inBackground) {
    if (inBackground == inBackground_) {
        return;
    }
    inBackground_ = inBackground;
    eventsWaiting_ = true;
    if (inBackground && surface_) {
        // The flag is already set here, so new touches are refused while the current one is being
        // ended.
        surface_->CancelTouch();
    }
    world_.SetInBackground(inBackground);
}

}  // namespace corvela::engine
