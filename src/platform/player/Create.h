#pragma once

#include <memory>
#include <typeindex>
#include <utility>

#include "platform/player/Runtime.h"

namespace platform {

// `new Symbol()` of the game: builds a display object of class T. A class
// registered for a library symbol gets that symbol's timeline, art and
// frame-1 children. Always create display objects through this.
template <class T, class... A>
std::shared_ptr<T> create(A&&... args) {
    Runtime* rt = Runtime::currentOrNull();
    const SymbolDef* symbol = rt ? rt->symbolForType(std::type_index(typeid(T))) : nullptr;
    std::shared_ptr<T> object;
    {
        Runtime::ConstructionScope scope(symbol, "");
        object = std::make_shared<T>(std::forward<A>(args)...);
    }
    object->finishConstruction();
    if (rt) rt->addOrphan(object);
    return object;
}

}  // namespace platform
