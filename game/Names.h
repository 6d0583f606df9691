// Every value of one of the game layer's enums with its name, for a face
// that hands them on by name (the page's glue gives them to its script).
// Each such enum counts from 0 without a gap and has a NameOf beside it
// whose switch names every value, so that the compiler keeps the names in
// step with the enum. No toolkit here.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace frogs {

template <class Enum> struct NamedValue {
    Enum value;
    std::string_view name;
};

// The values in order, from 0 up to the first number NameOf does not name.
template <class Enum> std::vector<NamedValue<Enum>> Enumerate()
{
    std::vector<NamedValue<Enum>> all;
    for (int i = 0; !NameOf(static_cast<Enum>(i)).empty(); ++i)
        all.push_back({static_cast<Enum>(i), NameOf(static_cast<Enum>(i))});
    return all;
}

} // namespace frogs
