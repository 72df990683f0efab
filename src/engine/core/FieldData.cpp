/*
 * Forwards each typed question or read to the JSON node this object points at. The node is not
 * copied, so the tree must outlive every FieldData made from it. Range-checked number conversions
 * go on to JsonNumber, which reports refusals through the context, while asInt64 and asDouble are
 * plain library conversions without a fit check.
 */
#include "engine/core/FieldData.h"

#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldData::isNull() const {
    return node_->is_null();
}
bool FieldData::isBool() const {
    return node_->is_boolean();
}
bool FieldData::isNumber() const {
    return node_->is_number();
}
bool FieldData::isInteger() const {
    return node_->is_number_integer();
}
bool FieldData::isString() const {
    return node_->is_string();
}
bool FieldData::isArray() const {
    return node_->is_array();
}
bool FieldData::isObject() const {
    return node_->is_object();
}
const char* FieldData::typeName() const {
    return node_->type_name();
}

// The as* reads expect the caller to have tested the type first: the library throws when, say,
// asBool meets a string.
bool FieldData::asBool() const {
    return node_->get<bool>();
}
std::int64_t FieldData::asInt64() const {
    return node_->get<std::int64_t>();
}
double FieldData::asDouble() const {
    return node_->get<double>();
}
const std::string& FieldData::asString() const {
    return node_->get_ref<const std::string&>();
}

std::size_t FieldData::size() const {
    return node_->size();
}
FieldData FieldData::operator[](std::size_t index) const {
    // The index must be below size(), because lookup in a const list neither checks nor grows it.
    return FieldData((*node_)[index]);
}

void FieldData::members(MemberVisitor visitor, void* visit) const {
    // The FieldData handed to the visitor is a temporary, so a visitor that wants to keep it must
    // copy it.
    for (auto it = node_->begin(); it != node_->end(); ++it) visitor(visit, it.key(), FieldData(it.value()));
}

bool FieldData::toFloat(float& out, LoadContext& ctx) const {
    return JsonNumber::toFloat(*node_, out, ctx);
}

template <typename T>
bool FieldData::toInteger(T& out, LoadContext& ctx) const {
    return JsonNumber::toInteger(*node_, out, ctx);
}

// The template body lives in this file, so each target type needs an instantiation here or callers
// elsewhere fail to link.
template bool FieldData::toInteger(signed char&, LoadContext&) const;
template bool FieldData::toInteger(unsigned char&, LoadContext&) const;
template bool FieldData::toInteger(short&, LoadContext&) const;
template bool FieldData::toInteger(unsigned short&, LoadContext&) const;
template bool FieldData::toInteger(int&, LoadContext&) const;
template bool FieldData::toInteger(unsigned&, LoadContext&) const;
template bool FieldData::toInteger(long&, LoadContext&) const;
template bool FieldData::toInteger(unsigned long&, LoadContext&) const;
template bool FieldData::toInteger(long long&, LoadContext&) const;
template bool FieldData::toInteger(unsigned long long&, LoadContext&) const;

}  // namespace engine
