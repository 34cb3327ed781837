/*
 * Recycles hidden nodes by template name: addPools fills a queue, getObject takes from its front
 * and recleObject puts a node at its back. Nodes handed out are not tracked, so the caller has to
 * return them under the right name.
 */
#include "framework/services/object_pool.hpp"

#include "engine/engine.hpp"

namespace {

Node& makeHidden(const std::string& name) {
    return instantiate(engine().findTemplate("Prefab/" + name)).hide();
}

}  // namespace

GameobjectPool& GameobjectPool::getIntance() {
    if (!m_instance) m_instance = engine().keptRoot().addChild("Pool").add<GameobjectPool>();
    return *m_instance;
}

void GameobjectPool::addPools(const std::string& name, int size) {
    if (name.empty()) return;
    Queue& queue = liveQueue(name);
    while (std::ssize(queue) < size) queue.emplace_back(makeHidden(name));
}

Node* GameobjectPool::getObject(const std::string& name) {
    if (!mTemplatePools.contains(name)) return nullptr;
    Queue& queue = liveQueue(name);
    // An empty queue does not fail but makes one more copy, so a pool can outgrow its first size.
    if (queue.empty()) return &makeHidden(name);
    Node* oldest = queue.front().get();
    queue.pop_front();
    return oldest;
}

void GameobjectPool::recleObject(const std::string& name, Node& object) {
    mTemplatePools[name].emplace_back(object.hide());
}

void GameobjectPool::clearCall() {
    for (const auto& [name, queue] : std::exchange(mTemplatePools, {})) {
        for (const Ref<Node>& object : queue) {
            if (object) object->destroy();
        }
    }
}

GameobjectPool::Queue& GameobjectPool::liveQueue(const std::string& name) {
    Queue& queue = mTemplatePools[name];
    // Copies destroyed with their scene leave empty references, which must be neither counted nor
    // handed out.
    std::erase(queue, nullptr);
    return queue;
}
