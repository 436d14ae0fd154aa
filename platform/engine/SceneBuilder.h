#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ContentStatus.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Result.h"

#include <string>
#include <vector>

namespace Engine::Detail {

// Builds the objects of a scene-file document (see SceneFile.h) that passed SceneFile::Check. Internal to the
// engine: SceneFile and Instantiate use it.
class SceneBuilder {
public:
    explicit SceneBuilder(std::string file);

    // Creates the whole tree asleep (roots held inactive), as roots of the creation scene or under `parent`;
    // then reads the fields and resolves references. On failure nothing remains.
    Runtime::Status<ContentStatus> Build(const Runtime::Json& document, SceneObject* parent);
    const std::vector<ObjectRef<SceneObject>>& roots() const { return _roots; }
    // The roots take their authored active flags, so that live objects wake.
    void Wake();

private:
    struct PendingFields {
        Component* component;
        const ComponentRegistry::Type* type;
        const Runtime::Json* fields;
        std::string path;
    };

    void Create(const Runtime::Json& element, SceneObject* parent, const std::string& path, bool root);
    Runtime::Status<ContentStatus> ReadFields();
    void Discard();

    std::string _file;
    std::vector<ObjectRef<SceneObject>> _roots;
    std::vector<bool> _active;
    LocalObjects _locals;
    std::vector<PendingFields> _pending;
};

} // namespace Engine::Detail
