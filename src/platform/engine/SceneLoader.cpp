/*
 * Turns the JSON text of a scene or template file into trees of dormant objects. Load parses the
 * text and checks its outer shape, Build makes the objects recursively, and ReadProperties fills
 * in component members once all the roots exist. Between the two, names_ holds what references may
 * find and pending_ the components still to be filled. The first error ends the load, and the
 * caller gets its message and no objects.
 */
#include "platform/engine/SceneLoader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodec.h"
#include "platform/engine/ObjectCopier.h"

namespace corvela::engine {

namespace {

using nlohmann::json;

// Far deeper than any screen needs; it keeps the reader's recursion off the end of the stack.
constexpr int kMaxObjectDepth = 64;

// Build checks keys against this list, so a misspelt "postion" is reported instead of being
// silently ignored.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "active", "position", "rotation", "scale", "components", "children", "template"};

// One file being read: first every object and component is made, then properties are read,
// so that members may name objects that come later in the file.
class FileReader final : public LoadContext {
  public:
    FileReader(Engine& engine, std::string_view file) : engine_(engine), file_(file) {}

    // Returns null with error set on failure. depth is 1 for a root and grows by one per level.
    std::unique_ptr<GameObject> Build(const json& entry, const std::string& parentPath,
                                      int depth = 1);
    bool ReadProperties();
    void FailFile(const std::string& message) { error = file_ + ": " + message; }

    // Set when Build returns null or ReadProperties returns false, and already carries the file
    // name.
    std::string error;

    std::string FindObject(std::string_view name, GameObject*& found) override;
    std::string FindTemplate(std::string_view name, GameObject*& found) override {
        return engine_.Templates().Get(name, found);
    }
    bool SpriteExists(std::string_view name) const override {
        return engine_.Sprites().SizeOf(name).has_value();
    }
    ComponentRegistry& Registry() override { return engine_.Registry(); }
    // Usable only while ReadProperties runs; before that self_ is null.
    GameObject& Self() override { return *self_; }

  private:
    // A component whose members are still unread. The component and object pointers survive moves
    // of the owning unique_ptrs, and entry points into the document that Load keeps alive for as
    // long as the reader.
    struct PendingComponent {
        Component* component;
        const json* entry;
        std::string path;
        GameObject* object;
    };

    // Returning a null pointer lets Build record the error and leave in one statement; Reject does
    // the same for the functions that return bool.
    std::nullptr_t Fail(const std::string& path, const std::string& message) {
        error = file_ + ": object '" + path + "': " + message;
        return nullptr;
    }
    bool Reject(const std::string& path, const std::string& message) {
        Fail(path, message);
        return false;
    }
    // Leaves out the object itself, which Build enters under the name given in the file.
    void NameDescendants(const GameObject& object) {
        for (const auto& child : object.Children()) {
            names_.emplace(child->Name(), child.get());
            NameDescendants(*child);
        }
    }
    bool ReadTransform(const json& entry, GameObject& object, const std::string& path);
    bool AddComponents(const json& list, GameObject& object, const std::string& path);

    Engine& engine_;
    std::string file_;
    std::vector<PendingComponent> pending_;
    // A multimap, so that several objects may share a name; this becomes an error only when a
    // member refers to that name.
    std::multimap<std::string, GameObject*, std::less<>> names_;
    GameObject* self_ = nullptr;
};

std::unique_ptr<GameObject> FileReader::Build(const json& entry, const std::string& parentPath,
                                              int depth) {
    // Until the entry's own name is known, errors can only say which parent it sits under.
    const std::string where = parentPath.empty() ? "" : " under '" + parentPath + "'";
    if (!entry.is_object()) {
        FailFile("an object entry" + where + " is not a JSON object");
        return nullptr;
    }
    if (!entry.contains("name") || !entry["name"].is_string()) {
        FailFile("an object" + where + " has no name");
        return nullptr;
    }
    const std::string name = entry["name"].get<std::string>();
    // The path serves error messages only: "Play" under "Menu" becomes "Menu/Play". References use
    // the bare name.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (const auto& [key, value] : entry.items()) {
        if (!kObjectKeys.contains(key)) {
            return Fail(path, "unknown key '" + key + "'");
        }
    }

    std::unique_ptr<GameObject> object;
    if (entry.contains("template")) {
        if (!entry["template"].is_string()) {
            return Fail(path, "'template' must name a template");
        }
        if (entry.contains("components") || entry.contains("children")) {
            return Fail(path, "a template entry takes no components or children");
        }
        GameObject* original = nullptr;
        if (std::string e = engine_.Templates().Get(entry["template"].get<std::string>(), original);
            !e.empty()) {
            return Fail(path, e);
        }
        // A copy, so that the name and transform set below do not change the template shared by
        // other entries.
        object = CopyTree(*original);
        object->SetName(name);
        // The copy's inner objects can be named by the file too (a screen's controller
        // reaching the panels a shared template brings).
        NameDescendants(*object);
    } else {
        object = std::make_unique<GameObject>(engine_, name);
    }
    names_.emplace(name, object.get());
    // Applied on top of what the object already has, so a template copy keeps its own value for
    // each key the entry omits.
    if (!ReadTransform(entry, *object, path)) {
        return nullptr;
    }
    if (entry.contains("components") && !AddComponents(entry["components"], *object, path)) {
        return nullptr;
    }
    if (entry.contains("children")) {
        if (!entry["children"].is_array()) {
            return Fail(path, "'children' must be a list of objects");
        }
        // An object at level 64 may exist and may have an empty list, but no children.
        if (depth == kMaxObjectDepth && !entry["children"].empty()) {
            return Fail(
                path, "objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep");
        }
        for (const json& childEntry : entry["children"]) {
            std::unique_ptr<GameObject> child = Build(childEntry, path, depth + 1);
            // Leaving here frees the partial tree, while names_ and pending_ may still point into
            // it. After a failed Build the reader is good only for its error text.
            if (!child) {
                return nullptr;
            }
            object->AddChild(std::move(child));
        }
    }
    return object;
}

bool FileReader::ReadTransform(const json& entry, GameObject& object, const std::string& path) {
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean()) {
            return Reject(path, "'active' must be true or false");
        }
        object.SetActive(entry["active"].get<bool>());
    }
    if (entry.contains("position")) {
        // Starts from the current value because the vector reader keeps z for a two-number list: a
        // template copy at z 5 given [1, 2] ends at (1, 2, 5).
        Vec3 position = object.LocalPosition();
        if (std::string e = FieldCodec<Vec3>::Read(entry["position"], position, *this);
            !e.empty()) {
            return Reject(path, "position: " + e);
        }
        object.SetLocalPosition(position);
    }
    if (entry.contains("rotation")) {
        if (!entry["rotation"].is_number()) {
            return Reject(path, "'rotation' must be a number of degrees");
        }
        object.SetLocalRotation(entry["rotation"].get<float>());
    }
    if (entry.contains("scale")) {
        Vec3 scale = object.LocalScale();
        if (std::string e = FieldCodec<Vec3>::Read(entry["scale"], scale, *this); !e.empty()) {
            return Reject(path, "scale: " + e);
        }
        object.SetLocalScale(scale);
    }
    return true;
}

// Makes and attaches the components in file order and queues them in pending_. Only "type" and
// "enabled" are read here, as neither can refer to another object.
bool FileReader::AddComponents(const json& list, GameObject& object, const std::string& path) {
    if (!list.is_array()) {
        return Reject(path, "'components' must be a list");
    }
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            return Reject(path, "a component needs a \"type\"");
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = engine_.Registry().Find(typeName);
        if (type == nullptr) {
            return Reject(path, "unknown component type '" + typeName + "'");
        }
        // A type can be registered without a factory; such a component is known by name but cannot
        // be created here.
        if (type->create == nullptr) {
            return Reject(path, "component type '" + typeName + "' cannot be made from a file");
        }
        Component& component = object.Attach(type->create(), *type);
        if (entry.contains("enabled")) {
            if (!entry["enabled"].is_boolean()) {
                return Reject(path, typeName + ".enabled must be true or false");
            }
            component.SetEnabled(entry["enabled"].get<bool>());
        }
        // The address of entry is kept, which works because the loop variable is a reference into
        // the document and not a copy.
        pending_.push_back({&component, &entry, path, &object});
    }
    return true;
}

// Must run after Build has succeeded for all roots, since members of the first root may name
// objects in the last.
bool FileReader::ReadProperties() {
    for (const PendingComponent& pending : pending_) {
        // Lets a field reader ask through Self which object it is working for.
        self_ = pending.object;
        const ComponentType& type = pending.component->Type();
        for (const auto& [key, value] : pending.entry->items()) {
            // Already handled by AddComponents, and not fields of the component type.
            if (key == "type" || key == "enabled") {
                continue;
            }
            const FieldInfo* field = type.Field(key);
            if (field == nullptr) {
                return Reject(pending.path, "unknown property '" + key + "' of " + type.name);
            }
            // The reader itself is passed as the LoadContext, so reference fields come back to
            // FindObject and FindTemplate.
            if (std::string e = field->read(*pending.component, value, *this); !e.empty()) {
                return Reject(pending.path, type.name + "." + key + ": " + e);
            }
        }
        // Tests only that the key is present; its value has passed the loop above. Running second
        // means a misspelt required member is reported as unknown, not as missing.
        for (const FieldInfo& field : type.fields) {
            const auto given = pending.entry->find(field.name);
            if (field.required && given == pending.entry->end()) {
                return Reject(pending.path, type.name + " needs its member '" + field.name + "'");
            }
        }
    }
    return true;
}

std::string FileReader::FindObject(std::string_view name, GameObject*& found) {
    // The transparent std::less<> allows a search by string_view without building a string.
    const auto [first, last] = names_.equal_range(name);
    const auto count = std::distance(first, last);
    if (count == 0) {
        return "no object named '" + std::string(name) + "' in this file";
    }
    // Choosing one of several would make the result depend on file order, so found is left alone
    // and the count is reported.
    if (count > 1) {
        return "'" + std::string(name) + "' names " + std::to_string(count) +
               " objects in this file";
    }
    found = first->second;
    return {};
}

}  // namespace

SceneLoader::Result SceneLoader::LoadScene(std::string_view file, std::string_view text) {
    return Load(file, text, true);
}

SceneLoader::Result SceneLoader::LoadTemplate(std::string_view file, std::string_view text) {
    return Load(file, text, false);
}

// A scene gives one root per entry of "objects", possibly none; a template file is itself one
// object entry and gives exactly one root.
SceneLoader::Result SceneLoader::Load(std::string_view file, std::string_view text, bool isScene) {
    json document;
    try {
        // The arguments after the text mean no callback, throw on errors, and allow comments in
        // the file.
        document = json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const json::exception& e) {
        return {{}, std::string(file) + ": not valid JSON: " + e.what()};
    }
    FileReader reader(engine_, file);
    Result result;
    if (isScene) {
        // The size test refuses any other key beside "objects".
        if (!document.is_object() || document.size() != 1 || !document.contains("objects") ||
            !document["objects"].is_array()) {
            return {{}, std::string(file) + ": a scene file is {\"objects\": [...]}"};
        }
        for (const json& entry : document["objects"]) {
            std::unique_ptr<GameObject> root = reader.Build(entry, "");
            if (!root) {
                // Returns a fresh Result, so roots built from earlier entries are freed with the
                // local one.
                return {{}, reader.error};
            }
            result.roots.push_back(std::move(root));
        }
    } else {
        std::unique_ptr<GameObject> root = reader.Build(document, "");
        if (!root) {
            return {{}, reader.error};
        }
        result.roots.push_back(std::move(root));
    }
    // Runs once for the whole file, after the last root. On failure the finished trees are dropped
    // too, so no half-filled component reaches the caller.
    if (!reader.ReadProperties()) {
        return {{}, reader.error};
    }
    return result;
}

}  // namespace corvela::engine
