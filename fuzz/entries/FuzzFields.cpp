/*
 * Binds names to the members of the two fuzz types, so that engine code can reach them through
 * reflection. FuzzFields holds a vector of FuzzEntry, whose elements are described by their own
 * reflect. A member added to the header stays out of reflection until it is listed here as well.
 */
#include "entries/FuzzFields.h"

namespace fuzz {

void FuzzEntry::reflect(engine::StructReflection<FuzzEntry>& r) {
    r.field("count", &FuzzEntry::count)
        .field("weight", &FuzzEntry::weight)
        .field("label", &FuzzEntry::label)
        .field("target", &FuzzEntry::target);
}

// The three methods at the end differ in their parameter: none, an int and an object pointer, one
// for each of these call shapes.
void FuzzFields::reflect(engine::Reflection<FuzzFields>& r) {
    r.field("flag", &FuzzFields::flag)
        .field("number", &FuzzFields::number)
        .field("bits", &FuzzFields::bits)
        .field("wide", &FuzzFields::wide)
        .field("amount", &FuzzFields::amount)
        .field("precise", &FuzzFields::precise)
        .field("text", &FuzzFields::text)
        .field("kind", &FuzzFields::kind)
        .field("flat", &FuzzFields::flat)
        .field("point", &FuzzFields::point)
        .field("corner", &FuzzFields::corner)
        .field("turn", &FuzzFields::turn)
        .field("colour", &FuzzFields::colour)
        .field("layers", &FuzzFields::layers)
        .field("numbers", &FuzzFields::numbers)
        .field("grid", &FuzzFields::grid)
        .field("entries", &FuzzFields::entries)
        .field("object", &FuzzFields::object)
        .field("place", &FuzzFields::place)
        .field("peer", &FuzzFields::peer)
        .field("objects", &FuzzFields::objects)
        .field("onCall", &FuzzFields::onCall)
        .method("Touch", &FuzzFields::Touch)
        .method("TouchInt", &FuzzFields::TouchInt)
        .method("TouchObject", &FuzzFields::TouchObject);
}

}  // namespace fuzz
