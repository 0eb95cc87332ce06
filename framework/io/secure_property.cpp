/*
 * Fills a record from plain vectors: the three overloads here turn numbers and texts into their
 * masked types, while byte blocks and nested records go to the SetData overloads inherited from
 * TypedRecord.
 */
#include "framework/io/secure_property.h"

namespace framework {

SecureProperty::SecureProperty(Vector<SecureProperty> pros, const Vector<int>& ints,
                               const Vector<int64_t>& lngs, const Vector<std::string>& strs,
                               const Vector<Bytes>& bins) {
    SetData(ints);
    SetData(lngs);
    SetData(strs);
    SetData(bins);
    SetData(std::move(pros));
}

void SecureProperty::SetData(const Vector<int>& data) {
    ints = Vector<SecureInt>::From(data);
}

void SecureProperty::SetData(const Vector<int64_t>& data) {
    lngs = Vector<SecureLong>::From(data);
}

void SecureProperty::SetData(const Vector<std::string>& data) {
    strs = Vector<SecureString>::From(data);
}

}  // namespace framework
