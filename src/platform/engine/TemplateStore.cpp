/*
 * Hands out templates by name, loading each on first request and returning the same tree
 * afterwards. The store keeps ownership; `found` is set only on success.
 */
#include "platform/engine/TemplateStore.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"

namespace corvela::engine {

std::string TemplateStore::PathOf(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
}

std::string TemplateStore::Get(std::string_view name, GameObject*& found) {
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        found = it->second.get();
        return {};
    }
    // A name stays here while its file loads, so a template that asks for itself, directly or
    // through another, gets an error instead of endless recursion.
    if (loading_.contains(name)) {
        return "template '" + std::string(name) + "' contains itself";
    }
    const std::string path = PathOf(name);
    bool tooLong = false;
    std::optional<std::string> text =
        engine_.Resources().ReadBounded(path, kLongestSceneFile, tooLong);
    if (tooLong) {
        return "template '" + std::string(name) + "' (" + path + ") is longer than " +
               SizeText(kLongestSceneFile) + ": not read";
    }
    if (!text) {
        return "no template '" + std::string(name) + "' (" + path + ")";
    }
    loading_.emplace(name);
    SceneLoader::Result result = SceneLoader(engine_).LoadTemplate(path, *text);
    // Removed on failure too, so a later request tries the file again.
    loading_.erase(loading_.find(name));
    if (!result.error.empty()) {
        return result.error;
    }
    found = result.roots.front().get();
    loaded_.emplace(std::string(name), std::move(result.roots.front()));
    return {};
}

}  // namespace corvela::engine
