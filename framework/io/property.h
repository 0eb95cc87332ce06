// The typed record that every save is made of.
#pragma once

#include <cstdint>
#include <string>

#include "framework/io/typed_record.h"

namespace framework {

class Property : public TypedRecord<Property, int, int64_t, std::string> {
public:
    Property() = default;
    Property(Vector<Property> pros, Vector<int> ints, Vector<int64_t> lngs, Vector<std::string> strs,
             const Vector<Bytes>& bins);
};

}  // namespace framework
