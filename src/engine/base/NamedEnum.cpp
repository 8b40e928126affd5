/*
 * Rebuilds an enumeration's names and numbers from the text of its declaration.
 */
#include "engine/base/NamedEnum.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace Engine {

std::vector<EnumDeclaration::Member> EnumDeclaration::Parse() const {
    std::vector<Member> members;
    int value = 0;
    for (const std::string_view entry : Split(Text, ',')) {
        const auto sides = Split(entry, '=');
        if (sides.size() > 1) {
            const std::string_view number = Trim(sides[1]);
            std::from_chars(number.data(), number.data() + number.size(), value);
        }
        // The count carries on from the last number given: "A = 5, B" yields 5 and 6. A blank
        // entry uses up no number.
        if (const std::string_view name = Trim(sides[0]); !name.empty()) members.push_back({name, value++});
    }
    return members;
}

} // namespace Engine
