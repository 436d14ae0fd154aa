#pragma once

#include "platform/behaviour/Task.h"

#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Behaviour {

// A task that runs child tasks. Children are added before the tree is installed.
class ParentTask : public Task {
public:
    std::span<const std::unique_ptr<Task>> children() const override { return _children; }

    // Appends a child; throws when the task takes no more children or the child is null.
    Task& AddChild(std::unique_ptr<Task> child);
    template <class T, class... Args> T& Add(Args&&... args) {
        static_assert(std::derived_from<T, Task>, "Add: T must be a task");
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        AddChild(std::move(child));
        return added;
    }

    // How many children the task needs to run, and how many it takes.
    virtual std::size_t minChildren() const { return 0; }
    virtual std::size_t maxChildren() const { return std::numeric_limits<std::size_t>::max(); }

protected:
    ParentTask() = default;
    Task& child(std::size_t index) const { return *_children.at(index); }
    std::size_t childCount() const { return _children.size(); }

private:
    std::vector<std::unique_ptr<Task>> _children;
};

// A parent of any number of children: Sequence, Selector, Parallel.
class Composite : public ParentTask {
protected:
    Composite() = default;
};

// A parent of exactly one child that shapes its result: Repeater.
class Decorator : public ParentTask {
public:
    std::size_t minChildren() const override { return 1; }
    std::size_t maxChildren() const override { return 1; }

protected:
    Decorator() = default;
};

} // namespace Engine::Behaviour
