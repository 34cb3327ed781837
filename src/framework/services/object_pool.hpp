#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/node.hpp"

/// Keeps hidden copies of the templates under "Prefab/" for reuse. The copies die with their scene; the pool does not.
class GameobjectPool : public Component {
public:
    /// The pool, made on first use.
    static GameobjectPool& getIntance();

    /// Tops the pool of a template up to `size` copies.
    void addPools(const std::string& name, int size);
    /// A hidden copy, or nothing for a name that has no pool.
    Node* getObject(const std::string& name);
    void recleObject(const std::string& name, Node& object);
    /// Destroys every waiting copy and forgets every pool.
    void clearCall();

private:
    using Queue = std::deque<Ref<Node>>;

    static inline Ref<GameobjectPool> m_instance;
    Queue& liveQueue(const std::string& name);

    std::map<std::string, Queue> mTemplatePools;
};
