#include "engine/base/Object.h"

#include <stdexcept>

#include "engine/base/Ref.h"

namespace Engine {

Object::Object() {
    if (ObjectId::_freeIndexes.empty()) {
        _id._index = static_cast<std::uint32_t>(ObjectId::_generations.size());
        ObjectId::_generations.push_back(1);
    } else {
        _id._index = ObjectId::_freeIndexes.back();
        ObjectId::_freeIndexes.pop_back();
    }
    _id._generation = ObjectId::_generations[_id._index];
}

Object::~Object() {
    // A slot whose generations have run out is retired, so that no old id can ever match it again.
    if (++ObjectId::_generations[_id._index] != 0) ObjectId::_freeIndexes.push_back(_id._index);
}

void ThrowAbsentRef() {
    throw std::logic_error("an absent object was used");
}

} // namespace Engine
